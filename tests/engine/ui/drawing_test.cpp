/*
 * Loads small canvases, captures them and counts the pixels of one colour, so an expected number
 * is the area of a shape on the 420 by 220 screen.
 */
#include "engine/input/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_test.h"
#include "support/picture_test.h"

namespace Engine {
namespace {

using Testing::ColorNear;
using Testing::CountPixels;

class UIDrawing : public Testing::UITest<Testing::PictureTest> {
protected:
    void SetUp() override { Screen::Resize(420, 220); }
};

TEST_F(UIDrawing, LaterGraphicsCoverEarlierOnesWithinTheirMasksAndGroups) {
    Load(R"({name: Back, components: {RectTransform: {size: 200}, UIImage: {color: [1, 0, 0]}}},
            {name: Outer, components: {RectTransform: {size: [100, 40]}, RectMask: {}, CanvasGroup: {alpha: 0.5}}, children: [
              {name: Inner, components: {RectTransform: {size: 400}, CanvasGroup: {alpha: 0.5}, UIImage: {color: [0, 0, 1]}}}]})");
    const Image picture = Capture();
    // Two nested alphas of 0.5 make 0.25, so blue over red gives 0.75 red and 0.25 blue. The mask
    // cuts Inner from 400 by 400 down to 100 by 40.
    EXPECT_EQ(CountPixels(picture, ColorNear({0.75f, 0, 0.25f})), 100 * 40);
    EXPECT_EQ(CountPixels(picture, ColorNear(Colors::RED)), 200 * 200 - 100 * 40);

    Get<Canvas>("Canvas")->SetEnabled(false);
    EXPECT_EQ(CountPixels(Capture(), ColorNear(Colors::BLACK)), 420 * 220);
}

TEST_F(UIDrawing, ASlicedSpriteKeepsItsCornersAndAButtonSwapsIt) {
    Load(R"({name: Ok, components: {RectTransform: {size: [400, 100]}, UIImage: {sprite: UI/Shapes/Rounded},
                                    Button: {sprites: {highlighted: UI/Shapes/RoundedOutline}, tints: {disabled: [0, 1, 0]}}}})");
    constexpr float CORNER_RADIUS = 14;
    // A rounded corner loses r² - πr²/4, four of them (4 - π)r², about 168 of the 40000 pixels;
    // stretched corners would lose more.
    const float area = 400 * 100 - (4 - PI) * CORNER_RADIUS * CORNER_RADIUS;
    EXPECT_NEAR(CountPixels(Capture(), ColorNear(Colors::WHITE, 0.5f)), area, 30);

    PointerEvents::Hover(m_pointer, Object("Ok"));
    EXPECT_LT(CountPixels(Capture(), ColorNear(Colors::WHITE, 0.5f)), area / 10);
    Get<Button>("Ok")->SetInteractable(false);
    // Once disabled, the button wears its filled sprite again, now tinted.
    EXPECT_NEAR(CountPixels(Capture(), ColorNear(Colors::GREEN, 0.5f)), area, 30);
}

} // namespace
} // namespace Engine
