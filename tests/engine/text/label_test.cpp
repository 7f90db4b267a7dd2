/*
 * Sets text on a Label and a WorldLabel and judges the result by counting pixels in a captured
 * picture, by the label's layout, or by what FindVisibleTexts reports. The constructor fixes the
 * screen size, writes a sprite and loads one scene, so each test starts from two empty labels.
 * Colours are matched within a tolerance and expected areas carry some slack, because smoothed
 * edges match neither colour.
 */
#include "engine/ui/label.h"

#include "engine/input/screen.h"
#include "engine/text/visible_text.h"
#include "engine/text/world_label.h"
#include "engine/ui/canvas_group.h"
#include "support/picture_test.h"

namespace Engine {
namespace {

using namespace Colors;
using Testing::ColorNear;
using Testing::CountPixels;

constexpr int WIDTH = 400;
constexpr int HEIGHT = 200;

/// A label that fills the screen and one in the world, both empty, on blue. A unit of the world covers 10 pixels.
class LabelTest : public Testing::PictureTest {
protected:
    LabelTest() {
        Screen::Resize(WIDTH, HEIGHT);
        Image green(4, 4);
        // Odd bytes are green and alpha, so this fills an opaque green picture. It is saved before
        // the scene that names it is loaded.
        for (size_t i = 0; i < green.Bytes().size(); ++i) {
            green.Bytes()[i] = i % 2 == 1 ? 255 : 0;
        }
        green.SavePng(m_content.Path() / "Green.png");
        LoadScene(R"(
- {name: Eye, position: [0, 0, -10], components: {Camera: {m_main: true, m_fieldOfView: 90, m_clearColor: [0, 0, 1]}}}
- {name: Sign, position: [10, 5, 0], components: {WorldLabel: {fontSize: 4}}}
- name: Canvas
  components: {RectTransform: {}, Canvas: {mode: Screen}, CanvasGroup: {}}
  children:
    - {name: Text, components: {RectTransform: {anchor: Fill}, Label: {fontSize: 100, sprites: [Green]}}}
)");
        Step();
        m_label = Scenes::Find<Label>();
        m_sign = Scenes::Find<WorldLabel>();
    }

    int Count(const Color& color) { return CountPixels(Capture(), ColorNear(color, 0.1f)); }

    static std::vector<std::string> Visible() {
        std::vector<std::string> texts;
        for (const VisibleText& visible : FindVisibleTexts()) {
            texts.push_back(visible.text);
        }
        return texts;
    }

    Ref<Label> m_label;
    Ref<WorldLabel> m_sign;
};

TEST_F(LabelTest, FollowsTheLanguageWithOtherShapes) {
    m_label->SetText("骨直’");
    std::set<std::vector<uint8_t>> pictures;
    for (const TextLanguage language : EnumValues<TextLanguage>()) {
        Service<Fonts>().SetLanguage(language);
        const Image picture = Capture();
        EXPECT_GT(CountPixels(picture, ColorNear(WHITE)), 3000) << EnumName(language);
        pictures.emplace(picture.Bytes().begin(), picture.Bytes().end());
    }
    EXPECT_GE(pictures.size(), 3u);
}

TEST_F(LabelTest, GlyphsStandUprightAndStaySharpWhenLarge) {
    m_label->SetText("┳");
    m_label->SetFontSize(190);
    const Image picture = Capture();
    // The stem of ┳ runs down from its bar, so row 170 must be ink and row 30 empty; a glyph drawn
    // upside down would swap them.
    EXPECT_THAT(picture.Pixel(WIDTH / 2, HEIGHT - 30), ColorNear(WHITE));
    EXPECT_THAT(picture.Pixel(WIDTH / 2, 30), ColorNear(BLUE));
    const int ink = CountPixels(picture, ColorNear(WHITE));
    const int blurred = WIDTH * HEIGHT - ink - CountPixels(picture, ColorNear(BLUE));
    EXPECT_LT(blurred, ink / 4);
}

TEST_F(LabelTest, BrokenTextDrawsADiamondWithAQuestionMarkCutOut) {
    m_label->SetText("\xFF");
    m_label->SetFontSize(150);
    const Image picture = Capture();
    // The diamond reaches about 72 pixels from the middle: 50 to the side lies within it, while 50
    // both ways adds up to 100 and lies outside.
    for (const int side : {-50, 50}) {
        EXPECT_THAT(picture.Pixel(WIDTH / 2 + side, HEIGHT / 2), ColorNear(WHITE));
        EXPECT_THAT(picture.Pixel(WIDTH / 2 + side, HEIGHT / 2 + side), ColorNear(BLUE));
    }
    // That is 10368 pixels, of which the cut-out mark takes roughly 15%.
    constexpr int WHOLE_DIAMOND_PIXELS = 2 * 72 * 72;
    EXPECT_NEAR(CountPixels(picture, ColorNear(WHITE)), WHOLE_DIAMOND_PIXELS * 0.85, WHOLE_DIAMOND_PIXELS * 0.08);
}

TEST_F(LabelTest, TagsTintsAndEffectsReachThePixels) {
    m_label->SetText("<color=#FF0000>■</color>■<sprite=0><sprite=7>");
    m_label->SetFontSize(50);
    const int square = Count(WHITE);
    EXPECT_GT(square, 1000);
    EXPECT_NEAR(Count(RED), square, square / 10);
    // The label has a single sprite, so number 7 must add no green to the 50 by 50 pixels of
    // number 0.
    EXPECT_NEAR(Count(GREEN), 50 * 50, 110);

    // Tints go by the index of the character, with tags not counted: 0 is the red square, 1 the
    // white one.
    m_label->SetCharacterTint(0, CLEAR);
    m_label->SetCharacterTint(1, YELLOW);
    m_label->SetEffect({.outlineWidth = 0.08f});
    EXPECT_EQ(Count(RED), 0);
    EXPECT_NEAR(Count(YELLOW), square, square / 10);
    EXPECT_GT(Count(BLACK), 300);
}

TEST_F(LabelTest, OldTextSurvivesTheAtlasStartingAfresh) {
    m_label->SetText("Aあ");
    const int before = Count(WHITE);
    GlyphAtlas& atlas = Service<GlyphAtlas>();
    const Font& font = Service<Fonts>().Get(TextLanguage::Japanese, false);
    const auto firstPage = atlas.Find(font, 40).page;
    // Fresh glyphs are requested until glyph 40 turns up on another page, which shows that the
    // atlas began anew; the bound ends the loop if that never happens. The label's text is not set
    // again, so the label has to cope with the moved glyphs itself.
    for (uint32_t glyph = 2000; glyph < 9000 && atlas.Find(font, 40).page == firstPage; ++glyph) {
        atlas.Find(font, glyph);
    }
    ASSERT_NE(atlas.Find(font, 40).page, firstPage);
    EXPECT_EQ(Count(WHITE), before);
}

TEST_F(LabelTest, IsLaidOutAtOnceWhileInactive) {
    m_label->Object().SetActive(false);
    int changes = 0;
    m_label->OnTextChanged().Subscribe(m_owner, [&] { changes += m_label->Layout().lineCount; });
    m_label->SetText("<b>あいうえお</b>");
    EXPECT_EQ(m_label->CharacterCount(), 5u);
    // Four letters of size 100 fit into a width of 400, so five take two lines. A sum of 2 thus
    // means one call, made when the layout was already done.
    EXPECT_EQ(changes, 2);
    // Layout alone must not bring the atlas into being.
    EXPECT_FALSE(Services::Find<GlyphAtlas>());
}

TEST_F(LabelTest, OnlyWhatAPlayerCanSeeIsReported) {
    m_sign->SetText("<b>Qu</b>ay");
    ASSERT_EQ(Visible(), std::vector<std::string>{"Quay"});
    EXPECT_NEAR(glm::distance(FindVisibleTexts()[0].screenPoint, Vector2(300, 150)), 0, 1);
    EXPECT_GT(Count(WHITE), 100);
    // This is behind the camera, which stands at z = -10.
    m_sign->Object().SetPosition({0, 0, -20});

    m_label->SetText("abc");
    m_label->SetCharacterTint(2, CLEAR);
    EXPECT_EQ(Visible(), std::vector<std::string>{"ab"});
    Scenes::Find<CanvasGroup>()->SetAlpha(0);
    EXPECT_THAT(Visible(), testing::IsEmpty());
}

} // namespace
} // namespace Engine
