/*
 * Checks the small helpers that the engine rests on: text formatting, enum names, rotations and
 * rounding, colours, UTF-8, references to owners and random numbers. Most tests are tables or
 * short lists of input with the exact answer, chosen at the edges where a simpler implementation
 * would go astray. They share no fixture; the random test builds its own services for each draw.
 */
#include <gmock/gmock.h>

#include "engine/base/format.h"
#include "engine/base/owner.h"
#include "engine/base/random.h"
#include "engine/base/services.h"
#include "engine/base/utf8.h"

namespace Engine {
namespace {

// The values mix given and implied ones: Sun is 0, Rain 1, Storm and Gale both 10 and Fog 11.
// Counting names by position would get Fog wrong.
ENGINE_ENUM(Weather, Unknown = -1, Sun, Rain, Storm = 10, Gale = Storm, Fog);

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-3f) << Format("{0} is not {1}", actual, expected);
}

TEST(Format, FillsPlaceholdersInEveryStyle) {
    // Some rules are easy to break. A sign is not counted in the zero padding, a negative number
    // that rounds to zero loses its sign, and a positive width aligns to the right. Placeholders
    // without an argument, or malformed ones, stay as written. Text that was filled in is not
    // scanned again: "{{{0}}}" gives a brace, the argument "{1}" and a brace.
    const std::pair<std::string, std::string> CASES[] = {
        {Format("{0:D5}", 42), "00042"},
        {Format("{0:D5}", -7), "-00007"},
        {Format("{0:00000}", -1), "-00001"},
        {Format("{0:00}", 123), "123"},
        {Format("{0:F2}", 0.5f), "0.50"},
        {Format("{0:F1}", -0.01f), "0.0"},
        {Format("{0:0.0#}", 1.5), "1.5"},
        {Format("{0:0.0%}", 0.256), "25.6%"},
        {Format("{0:N0}", 1234567), "1,234,567"},
        {Format("{0:X4}", 255), "00FF"},
        {Format("{0} {1}", 0.1f, 3.0f), "0.1 3"},
        {Format("{1}{0}{1}", true, false), "FalseTrueFalse"},
        {Format("[{0,3}|{0,-3}]", 7), "[  7|7  ]"},
        {Format("{0} {1}", Weather::Rain, static_cast<Weather>(77)), "Rain 77"},
        {Format("{{{0}}}", "{1}"), "{{1}}"},
        {Format("{5} {x} {0", 1), "{5} {x} {0"},
    };
    for (const auto& [actual, expected] : CASES) {
        EXPECT_EQ(actual, expected);
    }
}

TEST(Enum, KnowsTheValuesThatTheCompilerGave) {
    EXPECT_EQ(ParseEnum<Weather>("Sun"), Weather::Sun);
    EXPECT_EQ(ParseEnum<Weather>("Fog"), Weather::Fog);
    // Numbers are accepted as well as names, while names must match in case.
    EXPECT_EQ(ParseEnum<Weather>("-1"), Weather::Unknown);
    EXPECT_EQ(ParseEnum<Weather>("sun"), std::nullopt);
    // Of two names for one value the first declared is reported.
    EXPECT_EQ(EnumName(Weather::Gale), "Storm");
}

TEST(Math, RotationsAreLeftHandedAndReadBackPositive) {
    ExpectNear(FromEuler(0, 90, 0) * FORWARD, RIGHT);
    ExpectNear(FromEuler(90, 0, 0) * FORWARD, -UP);
    // Fixes the order of the axes: the turn about Z comes first and takes RIGHT to UP, which the
    // turn about Y leaves alone. The other way round, RIGHT would end at -FORWARD.
    ExpectNear(FromEuler(0, 90, 90) * RIGHT, UP);
    // Negative angles come back with 360 added: -20 as 340 and -100 as 260.
    ExpectNear(ToEuler(FromEuler(-20, -100, 30)), {340, 260, 30});
    // Looking straight down, Y and Z turn about the same line, so many pairs of angles describe
    // this rotation; the reading must put it all into Y.
    ExpectNear(ToEuler(FromEuler(90, 40, 0)), {90, 40, 0});
}

TEST(Math, DegenerateInputGivesSoundAnswers) {
    // UP and -UP are the hard ones, since a look direction along the vertical leaves no sideways
    // axis to derive from it.
    for (const Vector3& direction : {UP, -UP, -FORWARD, Vector3(1, 2, -3)}) {
        ExpectNear(LookRotation(direction) * FORWARD, Normalized(direction));
    }
    EXPECT_EQ(LookRotation(Vector3(0)), NO_ROTATION);
    EXPECT_EQ(Normalized(Vector3(0)), Vector3(0));
    // Halves go to the even neighbour, so 2.5 falls and 3.5 rises.
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(3.5f), 4);
    // A plain cast of a float outside the range of int, or of one that is not a number, is
    // undefined in C++; these functions need a defined answer.
    EXPECT_EQ(TruncateToInt(1e30f), std::numeric_limits<int>::max());
    EXPECT_EQ(FloorToInt(std::nanf("")), 0);
}

TEST(Color, ConvertsFromHexAndHue) {
    EXPECT_EQ(Color::FromHex("#F00"), Colors::RED);
    EXPECT_EQ(Color::FromHex("#12345678")->ToHex(), "12345678");
    EXPECT_EQ(Color::FromHex("#12345G"), std::nullopt);
    EXPECT_EQ(Color::FromHsv(0.5f, 1, 1), Colors::CYAN);
}

TEST(Utf8, DecodesEachFormAndTakesABrokenSequenceUpToWhereItBreaks) {
    struct Case {
        std::string_view text;
        char32_t codePoint;
        size_t length;
        bool valid;
    };
    // For a broken sequence the length says how many bytes to skip. "\xE3\x81z" takes two, so the
    // z after it is still read as a character. Overlong forms, surrogates and values above
    // U+10FFFF are well-formed in their bytes but invalid all the same, and are skipped whole. The
    // first text gives its size because a zero byte would otherwise end it.
    for (const auto& [text, codePoint, length, valid] : std::initializer_list<Case>{
             {{"\0z", 2}, 0, 1, true},
             {"z", U'z', 1, true},
             {"\xC3\xA9z", U'\u00E9', 2, true},
             {"\xE6\x97\xA5", U'\u65E5', 3, true},
             {"\xF0\xA0\xAE\xB7", U'\U00020BB7', 4, true},
             {"\xF4\x8F\xBF\xBF", U'\U0010FFFF', 4, true},
             {"\x80z", 0, 1, false},
             {"\xF8\x80\x80\x80\x80", 0, 1, false},
             {"\xE3\x81", 0, 2, false},
             {"\xE3\x81z", 0, 2, false},
             {"\xE3z", 0, 1, false},
             {"\xC0\xAFz", 0, 2, false},
             {"\xE0\x9F\xBF", 0, 3, false},
             {"\xED\xA0\x80", 0, 3, false},
             {"\xF4\x90\x80\x80", 0, 4, false},
         }) {
        const Utf8Character character = DecodeUtf8(text);
        EXPECT_EQ(character.codePoint, codePoint) << testing::PrintToString(text);
        EXPECT_EQ(character.length, length) << testing::PrintToString(text);
        EXPECT_EQ(character.valid, valid) << testing::PrintToString(text);
    }
    for (const char32_t codePoint : {U'z', U'\u00E9', U'\u65E5', U'\U0010FFFF'}) {
        std::string text;
        AppendUtf8(text, codePoint);
        EXPECT_EQ(DecodeUtf8(text).codePoint, codePoint);
        EXPECT_EQ(DecodeUtf8(text).length, text.size());
    }
}

TEST(Ref, ReadsAsEmptyOnceItsTargetHasGone) {
    auto owner = std::make_unique<Owner>();
    const Ref<Owner> reference = *owner;
    // A copy has a life of its own: it stays alive when the original goes, while the reference
    // follows the original.
    const Owner copy = *owner;
    EXPECT_TRUE(reference);
    owner.reset();
    EXPECT_FALSE(reference);
    EXPECT_THROW(reference->IsAlive(), EmptyReferenceError);
    EXPECT_TRUE(copy.IsAlive());
}

TEST(Random, RepeatsWithItsSeedAndLeavesNothingBehind) {
    const auto draw = [](std::optional<int> seed) {
        // Fresh services for each draw, gone at its end, so a seed set in one draw cannot reach
        // the next.
        const Services services;
        if (seed) {
            Random::Seed(*seed);
        }
        std::vector<int> numbers(50);
        std::ranges::generate(numbers, [] { return Random::Range(-2, 3); });
        return numbers;
    };
    const std::vector<int> unseeded = draw(std::nullopt);
    EXPECT_EQ(draw(7), draw(7));
    EXPECT_NE(draw(7), draw(8));
    // Without a seed the sequence is fixed too, and the seeded draws in between have not changed
    // it.
    EXPECT_EQ(draw(std::nullopt), unseeded);
    // The upper bound of 3 is excluded; the set also puts the numbers in order for the comparison.
    EXPECT_THAT(std::set(unseeded.begin(), unseeded.end()), testing::ElementsAre(-2, -1, 0, 1, 2));
}

} // namespace
} // namespace Engine
