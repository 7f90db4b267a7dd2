#pragma once

#include "title/menu/title_menu_controller.h"

namespace Halvern {

/// Gives a main button of the title one of four looks, by which sub-menu is open and which button is the platform's
/// current one. It lives on the button's object, and takes no input itself.
class TitleMainButton : public Engine::Component {
public:
    /// `UnSelect` is shrunk, while another button's sub-menu is open; `Select` is while its own is.
    ENGINE_NESTED_ENUM(State, Default, UnSelect, Forcus, Select);

    void Describe(Engine::Fields& fields) override;

    State CurrentState() const { return state; }
    /// Changes no look.
    void SetState(State s) { lastState = std::exchange(state, s); }
    void SetButtonAngleZ(float angleZ) const;

    void OnDefault();
    void OnUnSelect();
    void OnForcus();
    void OnSelect();

private:
    void Start() override { selectButtonObject->SetActive(false); }
    void Update() override;
    void LateUpdate() override;

    void Enter(State next, void (TitleMainButton::*look)());
    void ShowMarks(std::string_view look, bool hasCursor, bool isSelected) const;
    void Run(Routine next);
    Routine ForcusRoutine() const;
    Routine UnSelectRoutine() const { return ScaleRoutine(unselectScaleRate); }
    Routine DefaultRoutine() const { return ScaleRoutine(1); }
    Routine ScaleRoutine(float scale) const;
    Routine RefreshSelection() const;

    Ref<Engine::Button> dummyButton;
    Ref<GameObject> selectButtonObject;
    Ref<GameObject> cursorObject;
    /// What is scaled, and what is tilted.
    Ref<GameObject> targetTransform;
    Ref<GameObject> rotateTransform;
    Ref<TitleMenuController> titleMenuController;
    TitleMenuController::TitleMenuType menuType = TitleMenuController::TitleMenuType::MAX;
    /// In degrees: the tilt as the focus arrives, and a moment later.
    std::array<float, 2> forcusZAngles{};
    float unselectScaleRate = 0.9f;
    float unselectScaleLerpSec = 0.5f;
    Ref<MenuButtonFloater> menuButtonFloater;

    State state = State::UnSelect;
    State lastState = State::UnSelect;
    RoutineHandle routine;
};

} // namespace Halvern
