/*
 * Drives the pointer without a mouse: HitAt asks what lies under a point measured from the middle
 * of the screen, while Hover and Tap deliver events to named objects. Handlers write short notes
 * into m_notes, so a test can compare which events arrived and in what order. Other tests cast
 * rays at colliders, switch grouped toggles, navigate between buttons and query visibility.
 */
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/collider.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_test.h"
#include "engine/ui/visibility.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using Type = PointerEventType;

class UIPointer : public Testing::UITest<> {
protected:
    // The handler outlives this call, so it holds its own copy of the note.
    void Record(std::string_view object, Type type, std::string note) {
        OnPointer(*Object(object), type).Subscribe(m_owner, [this, note] { m_notes.push_back(note); });
    }

    std::vector<std::string> m_notes;
};

TEST_F(UIPointer, HitsTheForemostGraphicThatLetsItselfBeHit) {
    Load(R"({name: Back, components: {RectTransform: {size: 400}, Graphic: {}}},
            {name: Window, components: {RectTransform: {size: 100}, RectMask: {}, CanvasGroup: {}}, children: [
              {name: Front, components: {RectTransform: {size: 300}, Graphic: {}}}]},
            {name: Ghost, components: {RectTransform: {size: 600}, Graphic: {raycastTarget: false}}})");
    // Window's mask ends 50 from the middle, so at 55 the wider Front no longer counts. At 205
    // Back has ended too, and Ghost, though larger, is no target.
    EXPECT_EQ(HitAt(45, 45), "Front");
    EXPECT_EQ(HitAt(55, 45), "Back");
    EXPECT_EQ(HitAt(205, 0), "");

    Get<CanvasGroup>("Window")->SetBlocksRaycasts(false);
    EXPECT_EQ(HitAt(0, 0), "Back");
    Object("Front")->SetParent(Object("Canvas"), false);
    EXPECT_EQ(HitAt(55, 45), "Front");
    Object("Front")->Destroy();
    Step();
    EXPECT_EQ(HitAt(0, 0), "Back");
}

TEST_F(UIPointer, ANestedCanvasHasItsOwnRaycasterAndMaySortItself) {
    Load(
        R"({name: Panel, components: {RectTransform: {size: 100}, Graphic: {}, Canvas: {sortingOrder: 1}, GraphicRaycaster: {}}},
            {name: Cover, components: {RectTransform: {size: 50}, Graphic: {}}})");
    // The nested canvas's sorting order counts only once it overrides the sorting; until then the
    // later Cover wins.
    EXPECT_EQ(HitAt(0, 0), "Cover");
    Get<Canvas>("Panel")->SetOverrideSorting(true);
    EXPECT_EQ(HitAt(0, 0), "Panel");
    Get<GraphicRaycaster>("Panel")->SetEnabled(false);
    // At 40 there is only Panel, as Cover ends at 25, and the outer canvas's raycaster does not
    // answer for the nested canvas's graphics.
    EXPECT_EQ(HitAt(40, 0), "");
    Get<GraphicRaycaster>("Panel")->SetEnabled(true);
    Get<Canvas>("Canvas")->SetEnabled(false);
    EXPECT_EQ(HitAt(0, 0), "");
}

TEST_F(UIPointer, CollidersAndGraphicsAreSortedTogether) {
    Load("{name: Sheet, components: {RectTransform: {anchor: Fill}, Graphic: {}}}",
         "{name: Ball, position: [0, 0, 3], components: {SphereCollider: {}}}");
    // The canvas lies 5 from the camera, so Ball is nearer at 3 and farther at 8, but a higher
    // sorting order wins over distance.
    EXPECT_EQ(HitAt(0, 0), "Ball");
    Get<Canvas>("Canvas")->SetSortingOrder(1);
    EXPECT_EQ(HitAt(0, 0), "Sheet");
    Get<Canvas>("Canvas")->SetSortingOrder(0);
    Object("Ball")->SetPosition({0, 0, 8});
    EXPECT_EQ(HitAt(0, 0), "Sheet");

    Object("Sheet")->SetActive(false);
    EXPECT_EQ(HitAt(0, 0), "Ball");
    Get<Camera>("Eye")->SetCullingMask(LayerMask::Only(5));
    EXPECT_EQ(HitAt(0, 0), "");
}

TEST_F(UIPointer, CollidersHaveTheirShapes) {
    Load("", R"({name: Box, rotation: [0, 90, 0], scale: [4, 1, -1], components: {BoxCollider: {size: 2}}},
                {name: Ball, scale: 2, components: {SphereCollider: {center: [0, 1, 0], radius: 1}}},
                {name: Pill, components: {CapsuleCollider: {radius: 1, height: 6}}},
                {name: Flat, scale: 0, components: {BoxCollider: {}}})");
    // A distance of -1 stands for a miss, which a ray from inside a shape or pointing away from it
    // gives too. Box's turn lays its x half-extent of 4 along z, so the hit comes at 10 - 4 = 6
    // and x = 1.1 passes by. Ball's scale puts its centre at y = 2 and makes its radius 2. Pill's
    // caps are centred 2 from the middle: at y = 2.6 the surface is √(1 - 0.36) = 0.8 deep, hence
    // 9.2.
    const struct {
        const char* collider;
        Ray ray;
        float distance;
    } cases[] = {{"Box", {{0, 0, -10}, FORWARD}, 6},
                 {"Box", {{1.1f, 0, -10}, FORWARD}, -1},
                 {"Box", {{0, 0, 0}, FORWARD}, -1},
                 {"Ball", {{0, 2, -10}, FORWARD}, 8},
                 {"Ball", {{0, 2, 10}, FORWARD}, -1},
                 {"Pill", {{0, 1.9f, -10}, FORWARD}, 9},
                 {"Pill", {{0, 2.6f, -10}, FORWARD}, 9.2f},
                 {"Pill", {{0, 3.1f, -10}, FORWARD}, -1},
                 {"Pill", {{0, -10, 0}, UP}, 7},
                 {"Pill", {{0, 0, 0}, UP}, -1},
                 {"Flat", {{0, 0, -10}, FORWARD}, -1}};
    for (const auto& each : cases) {
        EXPECT_NEAR(Get<Collider>(each.collider)->Raycast(each.ray).value_or(-1), each.distance, 0.001f)
            << each.collider << " from " << Format("{0}", each.ray.origin);
    }
}

TEST_F(UIPointer, AParentStaysHoveredWhileThePointerMovesBetweenItsChildren) {
    Load("{name: Row, children: [{name: A}, {name: B}]}");
    for (const std::string name : {"Row", "A", "B"}) {
        Record(name, Type::Enter, "+" + name);
        Record(name, Type::Exit, "-" + name);
    }
    for (const char* target : {"A", "A", "B"}) {
        PointerEvents::Hover(m_pointer, Object(target));
    }
    Object("B")->Destroy();
    Step();
    PointerEvents::Hover(m_pointer, nullptr);
    // Row gets its enter once, after A's, and no exit while the pointer changes from A to B. The
    // destroyed B reports no exit, but Row still does.
    EXPECT_THAT(m_notes, ElementsAre("+A", "+Row", "-A", "+B", "-Row"));
}

TEST_F(UIPointer, AButtonThatTakesNoInputStillHearsThePointer) {
    Load(R"({name: Group, components: {CanvasGroup: {}}, children: [
              {name: Ok, components: {Button: {interactable: false}}, children: [{name: Caption}]}]})");
    const Ref<Button> button = Get<Button>("Ok");
    Record("Ok", Type::Enter, "enter");
    Record("Ok", Type::Down, "down");
    // The handler destroys its own button during the tap, and the later Hover must cope with the
    // hovered object being gone.
    button->OnClick().Subscribe(m_owner, [&] {
        m_notes.emplace_back("click");
        button->Object().Destroy();
    });
    Tap("Caption");
    button->SetInteractable(true);
    Get<CanvasGroup>("Group")->SetInteractable(false);
    Tap("Caption");
    Get<CanvasGroup>("Group")->SetInteractable(true);
    Tap("Caption");
    Step();
    PointerEvents::Hover(m_pointer, nullptr);
    // There is one enter, as the pointer stays on the button between taps, and three downs, but a
    // click only when both the button and its group take input.
    EXPECT_THAT(m_notes, ElementsAre("enter", "down", "down", "down", "click"));
    EXPECT_FALSE(button);
}

TEST_F(UIPointer, AGroupKeepsOneToggleOnEvenAmongInactiveOnes) {
    Load(R"({name: Group, components: {ToggleGroup: {}}, children: [
              {name: A, components: {Graphic: {}, Toggle: {group: .., checkmark: ., isOn: true}}},
              {name: B, components: {Toggle: {group: ..}}}]})");
    std::vector<bool> valuesOfA;
    Get<Toggle>("A")->OnValueChanged().Subscribe(m_owner, [&](bool isOn) { valuesOfA.push_back(isOn); });
    Tap("A");
    Object("A")->SetActive(false);
    Tap("B");
    // Tapping A cannot switch off the only toggle that is on. Tapping B does, although A is
    // inactive by then.
    EXPECT_THAT(valuesOfA, ElementsAre(true, false));
    EXPECT_FALSE(Get<Graphic>("A")->IsEnabled());
    EXPECT_EQ(Get<ToggleGroup>("Group")->ActiveToggle(), Get<Toggle>("B"));
}

TEST_F(UIPointer, NavigationFindsTheNearestUsableControlThatWay) {
    Load(R"({name: From, components: {RectTransform: {size: 40}, Button: {}}},
            {name: Off, components: {RectTransform: {position: [60, 0]}, Button: {interactable: false}}},
            {name: Aside, components: {RectTransform: {position: [40, 90]}, Button: {navigation: Explicit, left: ../Off}}},
            {name: Ahead, components: {RectTransform: {position: [120, 0]}, Button: {}}})");
    // Off is nearer, 60 against 120, but takes no input. An explicit link, as from Aside, leads
    // there all the same.
    EXPECT_EQ(Get<Button>("From")->FindSelectable(RIGHT)->Name(), "Ahead");
    EXPECT_EQ(Get<Button>("From")->FindSelectable(UP)->Name(), "Aside");
    EXPECT_FALSE(Get<Button>("From")->FindSelectable(-RIGHT));
    EXPECT_EQ(Get<Button>("Aside")->FindSelectable(-RIGHT)->Name(), "Off");
}

TEST_F(UIPointer, ToolsSeeOnlyWhatAPlayerCouldSeeAndReach) {
    Load(R"({name: Window, components: {RectTransform: {size: 100}, RectMask: {}, CanvasGroup: {}}, children: [
              {name: Ok, components: {RectTransform: {size: 20}, Graphic: {}, Button: {}}}]},
            {name: Cover, components: {RectTransform: {size: 50}, Graphic: {}}})");
    EXPECT_FALSE(IsReadyForPointer(*Object("Ok")));
    // Cover reaches 25 from the middle and hides Ok at first; from 30 to 50 Ok is clear of it and
    // still within the mask. At 70 it lies past the mask's edge.
    Object("Ok")->SetLocalPosition({40, 0, 0});
    EXPECT_TRUE(IsReadyForPointer(*Object("Ok")));
    EXPECT_NEAR(VisibleScreenPoint(*Object("Ok")).value().x, 680, 0.01f);

    Get<CanvasGroup>("Window")->SetAlpha(0);
    EXPECT_FALSE(VisibleScreenPoint(*Object("Ok")));
    Get<CanvasGroup>("Window")->SetAlpha(1);
    Object("Ok")->SetLocalPosition({70, 0, 0});
    EXPECT_FALSE(VisibleScreenPoint(*Object("Ok")));
}

} // namespace
} // namespace Engine
