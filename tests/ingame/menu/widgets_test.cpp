/*
 * Tests the menu's buttons on a bare UI scene, with a simulated pointer and time advanced by hand.
 * Hovering or tapping goes through the UI's hit testing to a button, which answers with its
 * caption's scale and colour and with its observables; a toggle set turns the same events into a
 * chosen index. The tests record those events in order and compare the whole sequence.
 */
#include "engine/ui/label.h"
#include "engine/ui/ui_test.h"
#include "ingame/menu/widgets/toggle_button_set.h"

namespace Halvern {
namespace {

using Engine::PointerEvents::Hover;
using testing::ElementsAre;

class MenuWidgets : public Testing::UITest<> {
protected:
    void SetUp() override {
        // The caption is the float target, so hovering scales the caption and leaves the button
        // itself alone. The highlight is pure green and the disabled colour pure red, which the
        // tests compare with Colors::GREEN and Colors::RED.
        m_content.Write("Plain.yaml", R"(
            {components: {RectTransform: {size: 50}, UIImage: {}, Button: {},
                          MenuButtonFloater: {buttonComponent: ., floatTarget: Caption, _textLabel: Caption,
                                              _textColorHighlight: [0, 1, 0], _textColorDisabled: [1, 0, 0]}},
             children: [{name: Caption, components: {Label: {}}}]})");
        // Each button is 50 times 9, or 450, wide and their centres lie 500 apart, so the pointer
        // can never be over both. Logic has no graphic and serves as a place off the buttons.
        Load("{name: A, prefab: Plain, scale: 9}, {name: B, prefab: Plain, scale: 9, position: [500, 0, 0]}",
             "{name: Logic, components: {GameLogic: {}, ToggleButtonSet: {}}}");
        m_button = Get<MenuButtonFloater>("A");
    }
    float Scale() const { return Object("Caption")->LocalScale().x; }

    Ref<MenuButtonFloater> m_button;
};

TEST_F(MenuWidgets, AButtonGrowsSlowlyUnderThePointerAndSnapsBackAfterALongStay) {
    Hover(m_pointer, Object("A"));
    Step();
    // The colour changes on the first step while the size has yet to move. Growth to 1.2 takes
    // about a second, but the way back takes one step.
    EXPECT_EQ(Scale(), 1);
    EXPECT_EQ(Get<Engine::Label>("Caption")->GetColor(), Colors::GREEN);
    StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(Scale(), 1.2f);
    Hover(m_pointer, nullptr);
    Step();
    EXPECT_FLOAT_EQ(Scale(), 1);
}

TEST_F(MenuWidgets, ADisabledButtonReportsAPressAsAnErrorAndMayFadeAway) {
    std::string heard;
    m_button->AcceptedForcusObservable().Subscribe(m_owner, [&heard] { heard += "focus "; });
    m_button->ClickObservable().Subscribe(m_owner, [&heard] { heard += "click "; });
    m_button->PressDownErrorObservable().Subscribe(m_owner, [&heard] { heard += "error "; });
    Tap("A");
    // Takes the pointer off first, so that the next tap arrives afresh at a disabled button.
    Hover(m_pointer, nullptr);

    m_button->SetHideIfDisabled(true);
    m_button->ToggleEnabled(false);
    // The disabled button no longer takes hits, yet the tap on it still has to be reported, as an
    // error and not as a focus or a click.
    EXPECT_EQ(HitAt(0, 0), "");
    Tap("A");
    // Long enough for the fade to finish, so the alpha is exactly 0.
    StepSeconds(0.25f);
    EXPECT_EQ(heard, "focus click error ");
    EXPECT_EQ(Get<Engine::Label>("Caption")->GetColor(), Colors::RED);
    EXPECT_EQ(Get<Engine::Graphic>("A")->GetColor().a, 0);
}

TEST_F(MenuWidgets, PointingAtAnOptionChoosesItOnce) {
    const Ref<ToggleButtonSet> options = Get<ToggleButtonSet>("Logic");
    options->AddToggleButton(*m_button);
    options->AddToggleButton(*Get<MenuButtonFloater>("B"));
    std::vector<int> chosen;
    options->OnSelectToggle().Subscribe(m_owner, [&chosen](int index) { chosen.push_back(index); });
    // B reports 1. Logic is no option and reports nothing, and returning to B changes nothing. A
    // then reports 0 and B reports 1 again.
    for (const char* name : {"B", "Logic", "B", "A", "B"}) {
        Hover(m_pointer, Object(name));
    }
    EXPECT_THAT(chosen, ElementsAre(1, 0, 1));
}

} // namespace
} // namespace Halvern
