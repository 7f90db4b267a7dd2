/*
 * Pins down the edge cases of small helpers: cursor and window arithmetic for lists, guarded
 * vector and quaternion maths, string prefixes, and lookups in a hierarchy or an asset. The plain
 * tests compare calls with worked numbers. The scene tests need a world, one for an object tree
 * with an inactive branch and one for an asset that is written first and then loaded.
 */
#include "engine/assets/assets.h"
#include "foundation/camera/time_specification_camera_data.h"
#include "foundation/list_position.h"
#include "foundation/math/math_helper.h"
#include "foundation/math/quaternion_extension.h"
#include "foundation/math/transform_extension.h"
#include "foundation/math/vector_extension.h"
#include "foundation/utility/string_utility.h"
#include "support/world_test.h"

namespace Halvern {
namespace {

using Range = ListPosition::Range;

TEST(ListPosition, WrapsOnlyFromTheVeryEnd) {
    struct Case {
        int from, steps, to;
    };
    ListPosition cursor;
    cursor.Next(1, true);
    EXPECT_EQ(cursor.GetRange(), Range());
    cursor.SetCount(5);
    // With five entries, 4 plus 3 wraps to 0 and not to 2, while 3 plus 3 stops at 4. A step that
    // would pass an end from inside the list is held there, and one from the end itself wraps.
    for (const Case move : {Case{4, 1, 0}, {4, 3, 0}, {3, 3, 4}, {0, -1, 4}, {1, -2, 0}}) {
        cursor.Select(move.from, false);
        move.steps > 0 ? cursor.Next(move.steps, true) : cursor.Back(-move.steps, true);
        EXPECT_EQ(cursor.Index(), move.to) << move.from << " by " << move.steps;
    }
}

TEST(ListPosition, TheWindowFollowsTheSelection) {
    ListPosition cursor;
    cursor.SetCount(10);
    cursor.SetHeight(3);
    // Ranges exclude their upper bound. The window moves no further than needed: selecting 5 makes
    // it the last row of {3, 6}, and selecting 2 then makes it the first row of {2, 5}.
    for (const auto& [index, window] : {std::pair{5, Range{3, 6}}, {2, {2, 5}}, {9, {7, 10}}}) {
        cursor.Select(index, false);
        EXPECT_EQ(cursor.GetRange(), window);
    }
    cursor.Scroll(-2);
    EXPECT_EQ(cursor.GetRange(), (Range{5, 8}));
    cursor.SetCount(3);
    EXPECT_EQ(cursor.Index(), 2);
    EXPECT_EQ(cursor.GetRange(), (Range{0, 3}));
}

TEST(MathHelpers, GuardedOperationsSurviveZero) {
    Vector3 tiny(0.000005f, 0, 0);
    Vector3Extension::Normalize(tiny);
    EXPECT_EQ(tiny, Vector3(0));
    EXPECT_EQ(Vector3Extension::Project({2, 3, 0}, {0, 2, 0}), Vector3(0, 3, 0));
    EXPECT_EQ(Vector3Extension::Project({2, 3, 0}, Vector3(0)), Vector3(0));

    const std::array tied{Vector3(1, 0, 0), Vector3(-1, 0, 0)};
    EXPECT_EQ(Vector3Extension::GetClosest(Vector3(0), tied), tied[0]);
    EXPECT_EQ(Vector3Extension::GetClosest(Vector3(1), {}), Vector3(0));
}

TEST(MathHelpers, ALookAtIsAlwaysAUnitRotationTowardsItsTarget) {
    const Vector3 eye(1, 2, 3);
    // Straight up and straight down are parallel to the usual up vector, where a cross product
    // with it vanishes.
    for (const Vector3 direction : {Vector3(0, 0, 1), Vector3(0, 1, 0), Vector3(0, -1, 0), Vector3(0.6f, 0, -0.8f)}) {
        const Quaternion look = QuaternionExtension::GetLookAt(eye, eye + direction);
        EXPECT_LT(glm::distance(QuaternionExtension::CreateForward(look), direction), 1e-5);
    }
    EXPECT_NEAR(QuaternionExtension::Length(QuaternionExtension::GetLookAt(eye, eye)), 1, 1e-6);
}

TEST(MathHelpers, SlerpTakesTheShortWay) {
    using namespace QuaternionExtension;
    const Quaternion quarter = Engine::FromEuler(0, 90, 0);
    EXPECT_NEAR(Engine::ToEuler(Slerp(IDENTITY, -quarter, 0.25f)).y, 22.5, 1e-3);
    EXPECT_NEAR(Engine::ToEuler(Slerp(IDENTITY, quarter, 2)).y, 90, 1e-3);
    EXPECT_NEAR(Engine::ToEuler(SlerpUnclamped(IDENTITY, quarter, 1.5f)).y, 135, 1e-3);
    // Both ends are the same rotation with opposite signs, so the angle is zero, where the usual
    // slerp weights divide by sin 0.
    EXPECT_EQ(SlerpUnclamped(IDENTITY, -IDENTITY, 0.5f), IDENTITY);
}

TEST(MathHelpers, TangentsTouchEitherSideOfTheCircle) {
    // The contact lies at x = r * r / d = 1/2 and y = -sqrt(1 - 1/4), the lower of the two tangent
    // points.
    EXPECT_LT(glm::distance(MathHelper::ContactPoint({2, 0}, 1), Vector2(0.5f, -0.866f)), 1e-3);
    GameObject plane;
    plane.SetLocalPosition({0, 10, 0});
    const Vector3 contact = MathHelper::ContactPointRightYZ({7, 10, 2}, 1, {0, 10, 0}, plane);
    EXPECT_LT(glm::distance(contact, Vector3(7, 10.866f, 0.5f)), 1e-3);
}

TEST(StringHelpers, FormatIgnoresStylesAndPrefixesCountEitherWay) {
    EXPECT_EQ(StringUtility::Format("{0:D4}", 7), "7");
    EXPECT_TRUE(StringExtension::FastStartsWith("ab", "abc"));
    EXPECT_FALSE(StringExtension::FastStartsWith("abd", "abc"));
    EXPECT_TRUE(StringExtension::FastEndsWith("abc", "bc"));
}

using HelpersInAScene = Testing::WorldTest;

TEST_F(HelpersInAScene, FindDeepPassesOverInactiveBranchesUnlessAsked) {
    LoadScene("- {name: Body, children: [{name: Spare, active: false, children: [{name: Head}]}, {name: Head}]}");
    GameObject& body = *Engine::Scenes::FindObject("Body");
    EXPECT_EQ(TransformExtension::FindDeep(body, "Head", false), body.Find("Head"));
    // The inactive branch comes first among the children and its nested head wins over the direct
    // child, so the search goes depth first.
    EXPECT_EQ(TransformExtension::FindDeep(body, "Head", true), body.Find("Spare/Head"));
}

TEST_F(HelpersInAScene, ACameraTrackIsSortedAndHasWideRangesByDefault) {
    m_content.Write("Shots.yaml", R"(
type: TimeSpecificationCameraData
Settings:
  - {SequenceIndex: 1, Line: 2, TimeSpecificationCameraTransforms: {Transforms: [{Time: 3}, {Time: 1}]}}
  - {SequenceIndex: 1, Line: 2, TimeSpecificationCameraTransforms: {Transforms: [{Time: 9}]}}
)");
    const auto shots = Engine::Assets::Load<Brannock::TimeSpecificationCameraData>("Shots");
    EXPECT_EQ(shots->Find(1, 3), nullptr);
    const auto& first = shots->Find(1, 2)->TimeSpecificationCameraTransforms->Transforms.at(0);
    EXPECT_EQ(first.Time, 1);
    EXPECT_EQ(first.AllowRotation, Vector2(80, 45));
}

} // namespace
} // namespace Halvern
