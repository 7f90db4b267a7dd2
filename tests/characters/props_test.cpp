/*
 * Loads a small scene with a prop controller and checks the life of its props: being made from
 * templates, attached, moved, dithered, animated and reset. Time passes only through Step and
 * StepSeconds, so positions and opacity can be checked partway through a change. Resets matter
 * throughout, because a prop has to return to its initial pose and drop whatever move or dither
 * was still running.
 */
#include "characters/props/dynamic_prop.h"
#include "characters/props/scene_prop_controller.h"
#include "engine/scene/layers.h"
#include "support/world_test.h"

namespace Halvern {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

MATCHER_P3(IsAt, x, y, z, "") {
    *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(arg, Vector3(x, y, z)) < 0.05f;
}

class PropsTest : public Testing::WorldTest {
protected:
    // Positions in the controller's list of templates, so they depend on the order of the
    // templates in the prefab.
    static constexpr int LANTERN = 0, KEY = 2, BOOK = 3, MUSIC_BOX = 4;

    void SetUp() override {
        // The lantern gets a place, a turn and a scale of its own, so that a move which ignores
        // the initial pose gives a different result from one that builds on it.
        LoadScene(R"(
  - {name: Data, components: {LocalData: {enabled: false}}}
  - {name: Shelf, position: [10, 0, 0], rotation: [0, 90, 0]}
  - name: Props
    prefab: Prefabs/Props/TownProps
    overrides:
      Templates/Lantern: {position: [1, 2, 3], rotation: [0, 90, 0], scale: 2}
      Templates/Book: {components: {DynamicProp: {_showAlways: true}}}
)");
        m_shelf = Engine::Scenes::FindObject("Shelf");
        m_props = Engine::Scenes::Find<DynamicScenePropController>();
    }

    BaseProp& Shown(int index) {
        BaseProp& prop = *m_props->GetPropByIndex(index);
        prop.SetVisible(true);
        return prop;
    }

    static const Engine::Surface& SurfaceOf(const BaseProp& prop) {
        // Inactive objects are searched too, because the surface is also read while the prop is
        // hidden.
        return prop.Object()
            .GetComponentInChildren<Engine::Renderer>(Engine::Search::IncludeInactive)
            ->SharedMaterial()
            ->Settings();
    }

    Ref<GameObject> m_shelf;
    Ref<BaseScenePropController> m_props;
};

TEST_F(PropsTest, AScenarioGetsFreshPropsOfWhichOnlyThoseAlwaysShownAreVisible) {
    // Held as a reference so that the test can see the old instance die when the new list replaces
    // it.
    const Ref<BaseProp> old = Shown(LANTERN);
    // 99 is reported and left out, while the other two are still made.
    m_props->MakeInstancePropByList({LANTERN, BOOK, 99});
    Step();

    EXPECT_FALSE(old);
    EXPECT_EQ(m_props->Object().ChildCount(), 2);
    EXPECT_TRUE(m_props->GetPropByIndex(BOOK)->Object().IsActiveInHierarchy());
    EXPECT_FALSE(m_props->GetPropByIndex(LANTERN)->Object().IsActiveInHierarchy());
    EXPECT_THAT(m_log.TakeErrors(), ElementsAre("Prop OOPS: Prop index '99' is out of range. Scenario:-1"));
}

// The lantern outlives the peg it hangs on and returns to its initial place. The key hangs under
// the shelf, outside the controller's own children, so the controller has to remove it explicitly
// when it is destroyed.
TEST_F(PropsTest, AttachedPropsGoWithTheirControllerAndComeBackAfterTheirHolder) {
    Shown(KEY).AttachToTransform(m_shelf, true);
    const Ref<GameObject> peg = GameObject::Create("Peg");
    Shown(LANTERN).AttachToTransform(peg, true);
    peg->Destroy();
    Step();
    EXPECT_THAT(m_props->GetPropByIndex(LANTERN)->Object().Position(), IsAt(1, 2, 3));

    m_props->Object().Destroy();
    Step(2);
    EXPECT_EQ(m_shelf->ChildCount(), 0);
}

TEST_F(PropsTest, MovesBuildOnTheInitialPoseAndTheResetUndoesThem) {
    BaseProp& lantern = Shown(LANTERN);
    const GameObject& object = lantern.Object();

    // The shelf stands at x = 10 turned by 90 degrees, so one unit along its forward axis ends at
    // x = 11. The lantern's own 90 degrees add up with the shelf's to 180, which faces -Z.
    lantern.MovePropRelation(*m_shelf, {0, 0, 1}, Engine::NO_ROTATION, Vector3(3.0f));
    EXPECT_THAT(object.Position(), IsAt(11, 0, 0));
    EXPECT_THAT(object.Forward(), IsAt(0, 0, -1));
    lantern.MovePropAdditive({0, 1, 0}, Engine::FromEuler(0, 90, 0), Vector3(5.0f));
    EXPECT_THAT(object.Position(), IsAt(11, 1, 0));
    EXPECT_THAT(object.Forward(), IsAt(-1, 0, 0));
    // The initial 2 times the 3 of the first move; the 5 passed to the additive move does not
    // enter.
    EXPECT_THAT(object.LocalScale(), IsAt(6, 6, 6));

    lantern.AttachToTransform(m_shelf, true);
    EXPECT_EQ(object.Child(0)->Layer(), Engine::LayerNamed("ImportantProp"));
    // The anchor belongs to the lantern itself. The call must be refused with an error and leave
    // the lantern on the shelf.
    lantern.AttachToTransform(lantern.GetAnchor(0), true);
    EXPECT_EQ(object.Parent(), m_shelf);
    EXPECT_THAT(m_log.TakeErrors(), ElementsAre(HasSubstr("itself")));

    m_props->ResetInstancedProps();
    EXPECT_FALSE(lantern.IsVisible());
    EXPECT_THAT(object.Position(), IsAt(1, 2, 3));
    EXPECT_THAT(object.LocalScale(), IsAt(2, 2, 2));
    EXPECT_EQ(object.Child(0)->Layer(), Engine::LayerNamed("Environment"));
}

TEST_F(PropsTest, OnlyTheNextMoveIsSmoothAndTheResetEndsIt) {
    BaseProp& book = Shown(BOOK);
    book.ReadyToSmooth(2.0f);
    book.MoveProp({2, 0, 0}, Engine::NO_ROTATION, Vector3(1.0f));
    // Half of the two seconds, so half of the way from 0 to 2.
    StepSeconds(1.0f);
    EXPECT_THAT(book.Object().Position(), IsAt(1, 0, 0));

    // The reset comes in mid-move. Two more seconds would carry the book to x = 2 if the move were
    // still running.
    book.ResetPropEverything();
    StepSeconds(2.0f);
    EXPECT_THAT(book.Object().Position(), IsAt(0, 0, 0));

    book.ReadyToSmooth(2.0f);
    // Uses up the smoothing just asked for, so the next move jumps to its place without any step
    // in between.
    book.ResetPropTransform();
    book.MoveProp({5, 0, 0}, Engine::NO_ROTATION, Vector3(1.0f));
    EXPECT_THAT(book.Object().Position(), IsAt(5, 0, 0));
}

TEST_F(PropsTest, ADitherHidesTheChangeAndLeavesThePropOpaque) {
    BaseProp& key = Shown(KEY);
    int ends = 0;
    // The prop fades out for half a second and then the first callback runs. As that callback
    // hides it, no fade-in follows, the second callback is not called and the opacity goes back to
    // 1.
    key.ActionBetweenDither(
        0.5f, [&] { key.SetVisible(false); }, [&] { ++ends; });
    StepSeconds(0.25f);
    EXPECT_NEAR(SurfaceOf(key).alpha, 0.5f, 0.1f);
    // The template must stay opaque, so the instance may not fade a material that it shares with
    // it.
    EXPECT_EQ(SurfaceOf(*m_props->PropTemplateList()[KEY]).alpha, 1.0f);
    StepSeconds(1.0f);
    EXPECT_FALSE(key.IsVisible());
    EXPECT_EQ(SurfaceOf(key).alpha, 1.0f);
    EXPECT_EQ(ends, 0);

    // A hidden prop has nothing to fade out, so the first callback runs at once and the fade-in
    // starts from near 0.
    key.ActionBetweenDither(
        0.5f, [&] { key.SetVisible(true); }, [&] { ++ends; });
    EXPECT_LT(SurfaceOf(key).alpha, 0.1f);
    StepSeconds(0.6f);
    EXPECT_EQ(ends, 1);

    key.ActionBetweenDither(0.5f, [&] { key.SetVisible(true); }, {});
    StepSeconds(0.25f);
    // Stops the dither before its middle. The pending callback would make the key visible again if
    // it still ran.
    key.ResetPropEverything();
    StepSeconds(1.0f);
    EXPECT_FALSE(key.IsVisible());
    EXPECT_EQ(SurfaceOf(key).alpha, 1.0f);
}

TEST_F(PropsTest, ActionsAnimateAndArePublished) {
    BaseProp& box = Shown(MUSIC_BOX);
    std::vector<int> published;
    box.OnAction().Subscribe(m_owner, [&](const PropActionParam& action) { published.push_back(action.Index); });

    box.ActionPropAnimation(0);
    StepSeconds(1.5f);
    EXPECT_GT(box.Object().Find("Lid")->Forward().y, 0.9f);
    box.ActionPropAnimation("Close");
    // There is no action 2. It is reported, and the closing that has just begun must still run to
    // its end.
    box.ActionPropAnimation(2);
    StepSeconds(1.5f);
    EXPECT_THAT(box.Object().Find("Lid")->Forward(), IsAt(0, 0, 1));
    // The -1 in front comes before any action. "Close" is published as its index 1, and the
    // refused 2 as -1.
    EXPECT_THAT(published, ElementsAre(-1, 0, 1, -1));
    EXPECT_THAT(m_log.TakeErrors(),
                ElementsAre("REALLY OOPS: MusicBox's Animation index overflow (index = 2, File = -1)."));
}

} // namespace
} // namespace Halvern
