/*
 * Loads small trees of rectangles and checks the places they are given, with areas compared in the
 * parent's space, where y grows upward. Anchored rectangles follow a resize at once, while changes
 * to the children of a column or grid are followed by a Step before the result is read. UIScroll
 * adds a view of height 200 over a list of 1000, which leaves 800 to scroll.
 */
#include "engine/ui/layout.h"

#include "engine/input/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_test.h"
#include "engine/ui/visibility.h"

namespace Engine {
namespace {

class UILayout : public Testing::UITest<> {
protected:
    /// In the parent's space.
    Rect AreaOf(std::string_view name) const {
        const Rect own = Get<RectTransform>(name)->LocalRect();
        const Vector2 position(Object(name)->LocalPosition());
        return {own.min + position, own.max + position};
    }
};

TEST_F(UILayout, RectanglesFollowTheirAnchorsWhenTheParentIsResized) {
    Load(R"({name: Box, components: {RectTransform: {size: [200, 100]}}, children: [
              {name: Corner, components: {RectTransform: {anchor: TopRight, position: [-10, -10], size: 20}}},
              {name: Inset, components: {RectTransform: {anchor: Fill, size: -20}}, children: [
                {name: Foot, components: {RectTransform: {anchor: FillBottom, size: [0, 10]}}}]}]})");
    // The named anchor sets the pivot too: Box's corner is at (100, 50), and Corner's own top
    // right lies 10 inside it, at (90, 40).
    EXPECT_EQ(AreaOf("Corner"), (Rect{{70, 20}, {90, 40}}));

    Get<RectTransform>("Box")->SetSize({400, 200});
    EXPECT_EQ(AreaOf("Corner"), (Rect{{170, 70}, {190, 90}}));
    // A negative size on a filling anchor is an inset: 400 - 20 = 380, from -190 to 190.
    EXPECT_EQ(AreaOf("Inset"), (Rect{{-190, -90}, {190, 90}}));
    EXPECT_EQ(AreaOf("Foot"), (Rect{{-190, -90}, {190, -80}}));
}

TEST_F(UILayout, MovingCloningAndReparentingAnObjectKeepItWhereItWasPut) {
    Load(R"({name: Box, components: {RectTransform: {size: [200, 100]}}, children: [
              {name: Tag, components: {RectTransform: {anchor: Top, position: [5, -10], size: 20}}}]})");
    const Ref<RectTransform> tag = Get<RectTransform>("Tag");
    EXPECT_EQ(Object("Tag")->Instantiate(Object("Box"))->LocalPosition(), Vector3(5, 40, 0));

    // Setting the local position rewrites the anchored one: Box's top is at 50, so a y of 0
    // becomes -50. At height 300 the top is at 150 and the object moves to 100, keeping its z.
    Object("Tag")->SetLocalPosition({0, 0, 3});
    Get<RectTransform>("Box")->SetSize({200, 300});
    EXPECT_EQ(tag->AnchoredPosition(), Vector2(0, -50));
    EXPECT_EQ(tag->Object().LocalPosition(), Vector3(0, 100, 3));

    // The local y of 100 stays, so the anchored one is now measured from the canvas's top at 360.
    tag->Object().SetParent(Object("Canvas"), false);
    EXPECT_EQ(tag->AnchoredPosition(), Vector2(0, 100 - 360));
}

TEST_F(UILayout, AScaledScreenCanvasKeepsItsCornerOnTheScreensCorner) {
    Load("{name: Mark, components: {RectTransform: {anchor: TopRight, size: 100}, Graphic: {}}}");
    const Ref<CanvasScaler> scaler = Object("Canvas")->AddComponent<CanvasScaler>();
    // The canvas must follow the camera, so moving and turning it may not shift the mark on the
    // screen.
    Object("Eye")->SetPosition({30, 5, -20});
    Object("Eye")->SetEulerAngles({20, 130, 0});
    Screen::Resize(1024, 768);

    const auto expectMarkAt = [this](Vector2 expected) {
        Step();
        EXPECT_LT(glm::distance(VisibleScreenPoint(*Object("Mark")).value(), expected), 0.1f);
    };
    // The mark's centre is 50 units from the corner, which at a scale of 1024 / 1280 = 0.8 is 40
    // pixels. A match of 1 scales by the height instead, 768 / 720.
    expectMarkAt({1024 - 40, 768 - 40});
    scaler->SetMatch(1);
    expectMarkAt(Vector2(1024, 768) - 50 * 768.0f / 720);
}

TEST_F(UILayout, AColumnSkipsWhatIsInactiveOrIgnoredAndFitsItsContent) {
    Load(R"({name: Column, components: {RectTransform: {pivot: [0, 1], size: [100, 0]},
                                        LinearLayout: {spacing: 5, padding: 10, fitHeight: true}}, children: [
              {name: A, components: {RectTransform: {size: [40, 20]}}},
              {name: B, components: {RectTransform: {size: [40, 20]}, LayoutElement: {preferredSize: [-1, 30]}}},
              {name: C, components: {RectTransform: {size: [60, 20]}}}]})");
    // A takes -10 to -30 and 5 is left free, so B starts at -35. The preferred height of 30
    // replaces its 20, while -1 leaves the width at 40.
    EXPECT_EQ(AreaOf("B"), (Rect{{10, -65}, {50, -35}}));
    EXPECT_EQ(Get<RectTransform>("Column")->Size().y, 100);

    Object("A")->SetActive(false);
    Get<LayoutElement>("B")->SetIgnoreLayout(true);
    Step();
    EXPECT_EQ(AreaOf("C"), (Rect{{10, -30}, {70, -10}}));
    EXPECT_EQ(Get<RectTransform>("Column")->Size().y, 40);
}

TEST_F(UILayout, AGridWrapsAndFollowsTheOrderOfItsChildren) {
    Load(
        R"({name: Grid, components: {RectTransform: {pivot: [0, 1], size: 110}, GridLayout: {cellSize: 50, spacing: 10}},
             children: [{name: A, components: {RectTransform: {}}}, {name: B, components: {RectTransform: {}}},
                        {name: C, components: {RectTransform: {}}}]})");
    // 50 + 10 + 50 fills the width of 110 exactly, so the third cell starts a new row.
    EXPECT_EQ(AreaOf("C"), (Rect{{0, -110}, {50, -60}}));
    Object("C")->SetSiblingIndex(1);
    Step();
    EXPECT_EQ(AreaOf("C"), (Rect{{60, -50}, {110, 0}}));
}

class UIScroll : public UILayout {
protected:
    void SetUp() override {
        Load(R"({name: View, components: {RectTransform: {size: 200}, Scrollbar: {handle: Handle},
                                          ScrollView: {content: List, verticalScrollbar: .}}, children: [
                  {name: List, components: {RectTransform: {anchor: FillTop, size: [0, 1000]}}},
                  {name: Handle, components: {RectTransform: {}}}]})");
        m_view = Get<ScrollView>("View");
    }
    // This is 0 at the top of the list and grows as the content moves up.
    float Scrolled() const { return Get<RectTransform>("List")->AnchoredPosition().y; }

    Ref<ScrollView> m_view;
};

TEST_F(UIScroll, CoastsToRestAndStopsAtTheEnds) {
    int changes = 0;
    m_view->OnValueChanged().Subscribe(m_owner, [&changes] { ++changes; });
    m_view->SetVelocity({500, -400});
    StepSeconds(5);
    // Speed drops to 0.135 of itself each second, so the whole way is v / -ln(0.135), about 200.
    EXPECT_NEAR(Scrolled(), 400 / -std::log(0.135f), 5);
    EXPECT_EQ(Object("List")->LocalPosition().x, 0);
    changes = 0;
    Step(10);
    EXPECT_EQ(changes, 0);

    m_view->SetVelocity({0, 100'000});
    Step();
    EXPECT_NEAR(Scrolled(), 0, 0.001f);
    EXPECT_EQ(m_view->Velocity(), Vector2(0));
}

TEST_F(UIScroll, TheBarMovesTheContentAndShortContentRestsAtTheTop) {
    Get<Scrollbar>("View")->SetValue(0);
    // Value 0 is the bottom end. The handle stands for 200 of 1000 and so takes a fifth of the
    // bar, 40 of 200.
    EXPECT_EQ(Scrolled(), 800);
    Step();
    EXPECT_EQ(AreaOf("Handle"), (Rect{{-100, -100}, {100, -60}}));

    Get<RectTransform>("List")->SetSizeDelta({0, 50});
    Step();
    EXPECT_EQ(Scrolled(), 0);
    EXPECT_FALSE(Object("Handle")->IsActiveSelf());
}

TEST_F(UIScroll, TheContentFollowsADragAndKeepsGoing) {
    m_pointer.position = {640, 300};
    // The events start at List and must climb to View, which holds the ScrollView.
    PointerEvents::SendUpwards(Object("List"), PointerEventType::BeginDrag, m_pointer);
    m_pointer.position.y += 60;
    PointerEvents::SendUpwards(Object("List"), PointerEventType::Drag, m_pointer);
    Step();
    EXPECT_NEAR(Scrolled(), 60, 0.01f);
    PointerEvents::SendUpwards(Object("List"), PointerEventType::EndDrag, m_pointer);
    Step(10);
    EXPECT_GT(Scrolled(), 100);
}

} // namespace
} // namespace Engine
