/*
 * Draws pictures for tests, and offers the colour matcher, pixel count and skinned quad to judge
 * them with.
 */
#include "support/picture_test.h"

#include <cstdlib>

namespace Testing {

using Engine::Color;

Engine::Image PictureTest::Capture() {
    Engine::Image picture = m_renderer.Capture();
    if (const char* folder = std::getenv("HALVERN_TEST_PICTURES")) {
        const char* test = testing::UnitTest::GetInstance()->current_test_info()->name();
        // The counter belongs to the fixture, so a test named Fade saves Fade0.png, then
        // Fade1.png.
        picture.SavePng(std::filesystem::path(folder) / Engine::Format("{0}{1}.png", test, m_captures++));
    }
    return picture;
}

testing::Matcher<Color> ColorNear(const Color& expected, float tolerance) {
    // Each channel's expected value is copied into its matcher, so the result may outlive
    // `expected`. A channel of 0.5 with tolerance 0.02 accepts about 0.48 to 0.52.
    const auto channel = [&](const char* name, float Color::*member) {
        return testing::Field(name, member, testing::FloatNear(expected.*member, tolerance));
    };
    return testing::AllOf(channel("red", &Color::r), channel("green", &Color::g), channel("blue", &Color::b),
                          channel("alpha", &Color::a));
}

Engine::Mesh::Data QuadOfTwoBones() {
    Engine::Mesh::Data data;
    data.vertices = Engine::Mesh::Quad()->Vertices()->items;
    // Two triangles that share the diagonal from corner 0 to corner 2.
    data.indices = {0, 1, 2, 0, 2, 3};
    data.bindPoses = {Engine::Matrix4(1), Engine::Matrix4(1)};
    // Index 1 is the second of the two bind poses above.
    data.vertices[2].bones.x = data.vertices[3].bones.x = 1;
    return data;
}

int CountPixels(const Engine::Image& picture, const testing::Matcher<Color>& matcher) {
    int count = 0;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            count += matcher.Matches(picture.Pixel(x, y)) ? 1 : 0;
        }
    }
    return count;
}

} // namespace Testing
