// Boxes of a frame to make anew: every pixel of the boxes given is in exactly one box given back, as each is drawn
// over once.

#include "engine/render/gl/objects.h"

#include <gtest/gtest.h>

namespace Engine::Gl {
namespace {

constexpr Size FRAME{400, 300};

/// How many of the boxes hold each pixel of the frame.
std::vector<int> Coverage(const std::vector<PixelBox>& boxes) {
    // Pixels are stored row by row and indexed without a check, so the boxes must lie within the
    // frame. A box holds its min but not its max, so one without width or height counts nothing.
    std::vector<int> counts(static_cast<std::size_t>(FRAME.x * FRAME.y));
    for (const PixelBox& box : boxes) {
        for (int y = box.min.y; y < box.max.y; ++y) {
            for (int x = box.min.x; x < box.max.x; ++x) {
                ++counts[static_cast<std::size_t>(y * FRAME.x + x)];
            }
        }
    }
    return counts;
}

long Area(const std::vector<PixelBox>& boxes) {
    long area = 0;
    for (const PixelBox& box : boxes) {
        // Overlaps are added twice, so the sum is the area covered only when no two boxes share a
        // pixel.
        area += box.Area();
    }
    return area;
}

TEST(MergedBoxesTest, CoverEveryPixelGivenOnceAndLittleMore) {
    struct Case {
        const char* what;
        std::vector<PixelBox> boxes;
        int reach;
        long mostArea; ///< Of what they cover in the end.
    };
    // The limits on the area tell joining from keeping apart. The two close boxes may become one
    // of 80 by 40, gap included, while the cross may take no more than its two bars, far less than
    // the whole frame that would enclose them.
    const std::vector<Case> cases{
        {"one", {{{10, 10}, {50, 40}}}, 0, 40 * 30},
        {"one grown and cut by the frame's edge", {{{-20, 280}, {30, 320}}}, 4, 34 * 24},
        {"one inside another", {{{10, 10}, {100, 100}}, {{20, 20}, {30, 30}}}, 0, 90 * 90},
        {"two close together", {{{10, 10}, {50, 50}}, {{52, 10}, {90, 50}}}, 0, 80 * 40},
        // Figures side by side, of which only the edges meet, stay apart but for where they overlap.
        {"three figures side by side",
         {{{10, 10}, {130, 290}}, {{120, 250}, {240, 300}}, {{230, 10}, {390, 120}}},
         2,
         124L * 284 + 124L * 52 + 164L * 114},
        // The first is passed over before the other two become one, which then overlaps it.
        {"two that grow into one passed over",
         {{{0, 0}, {100, 100}}, {{100, 0}, {300, 200}}, {{50, 110}, {300, 200}}},
         0,
         300L * 200},
        {"a cross", {{{150, 0}, {170, 300}}, {{0, 140}, {400, 160}}}, 0, 20L * 300 + 400L * 20},
        {"an empty one", {{{30, 30}, {30, 90}}, {{40, 40}, {60, 60}}}, 0, 20 * 20},
        {"most of the frame", {{{0, 0}, {300, 300}}, {{250, 0}, {400, 100}}}, 0, 400L * 300},
    };
    for (const Case& test : cases) {
        const std::vector<PixelBox> merged = Merged(test.boxes, test.reach, FRAME);
        std::vector<PixelBox> grown;
        for (const PixelBox& box : test.boxes) {
            // Works out what must be covered independently of the merging: each box grows by the
            // reach on every side, then is cut to the frame. With a reach of 4, the box from (-20,
            // 280) to (30, 320) becomes (0, 276) to (34, 300).
            grown.push_back(
                {glm::clamp(box.min - test.reach, Size(0), FRAME), glm::clamp(box.max + test.reach, Size(0), FRAME)});
        }
        const std::vector<int> given = Coverage(grown);
        const std::vector<int> covered = Coverage(merged);
        for (std::size_t pixel = 0; pixel < given.size(); ++pixel) {
            ASSERT_LE(covered[pixel], 1) << test.what << ": pixel " << pixel << " is in two boxes";
            // Covering a pixel that was not given is allowed, since joined boxes may take in some
            // space between them; the area check below limits how much.
            ASSERT_TRUE(given[pixel] == 0 || covered[pixel] == 1) << test.what << ": pixel " << pixel << " is left out";
        }
        EXPECT_LE(Area(merged), test.mostArea) << test.what;
    }
}

TEST(MergedBoxesTest, TwoThatOverlapAtACornerAreOneBoxWhereItsPiecesWouldCostMore) {
    // The box around both has 140 * 140 = 19600 pixels, against the 16400 they really cover. Those
    // 3200 extra pixels are accepted in return for drawing one box, where avoiding the overlap
    // would take several.
    const std::vector<PixelBox> merged = Merged({{{0, 0}, {100, 100}}, {{40, 40}, {140, 140}}}, 0, FRAME);
    ASSERT_EQ(merged.size(), 1U);
    EXPECT_EQ(merged.front().min, Size(0));
    EXPECT_EQ(merged.front().max, Size(140));
}

TEST(MergedBoxesTest, MostOfTheFrameIsTheWholeOfIt) {
    // Together these cover 100000 of the frame's 120000 pixels, and one box for the whole frame is
    // expected in place of two.
    const std::vector<PixelBox> merged = Merged({{{0, 0}, {300, 300}}, {{250, 0}, {400, 100}}}, 0, FRAME);
    ASSERT_EQ(merged.size(), 1U);
    EXPECT_EQ(merged.front().min, Size(0));
    EXPECT_EQ(merged.front().max, FRAME);
}

TEST(OutsideBoxesTest, HoldEveryPixelOfTheBoxThatNoneCoverOnce) {
    struct Case {
        const char* what;
        PixelBox box;
        std::vector<PixelBox> covering;
    };
    const std::vector<Case> cases{
        {"none", {{10, 10}, {50, 40}}, {}},
        {"one apart", {{10, 10}, {50, 40}}, {{{60, 10}, {90, 40}}}},
        {"one around it", {{10, 10}, {50, 40}}, {{{0, 0}, {100, 100}}}},
        {"one inside it", {{10, 10}, {100, 100}}, {{{40, 40}, {60, 60}}}},
        {"one across it", {{10, 10}, {100, 100}}, {{{0, 40}, {200, 60}}}},
        {"two at its corners", {{10, 10}, {100, 100}}, {{{0, 0}, {30, 30}}, {{80, 80}, {120, 120}}}},
        {"two that overlap", {{10, 10}, {100, 100}}, {{{20, 20}, {60, 60}}, {{40, 40}, {90, 70}}}},
        {"an empty box", {{30, 30}, {30, 90}}, {{{0, 0}, {10, 10}}}},
    };
    for (const Case& test : cases) {
        const std::vector<PixelBox> outside = Outside(test.box, test.covering);
        const std::vector<int> given = Coverage({test.box});
        const std::vector<int> covering = Coverage(test.covering);
        const std::vector<int> covered = Coverage(outside);
        for (std::size_t pixel = 0; pixel < given.size(); ++pixel) {
            // The covering boxes may overlap, so their count can be above 1 and is compared with
            // 0. Unlike merging, this must be exact: a pixel outside the box or under a covering
            // one may not appear at all. For the box with one inside it, 8100 - 400 = 7700 pixels
            // remain.
            const int expected = given[pixel] > 0 && covering[pixel] == 0 ? 1 : 0;
            ASSERT_EQ(covered[pixel], expected) << test.what << ": pixel " << pixel;
        }
    }
}

} // namespace
} // namespace Engine::Gl
