#pragma once

#include "foundation/color_define.h"
#include "ingame/choice/selection_cursors.h"
#include "ingame/choice/selection_defines.h"

namespace Engine {
class CanvasGroup;
}

namespace Halvern {

class CommandSelection;
class DummyHandMover;
class IFader;
struct SelectionSubject;

/// Presents a choice: behind a dip to black it puts a target and a cursor on the subject of each option, and then waits
/// for as long as the player takes to tap one. It lives in the in-game scenes.
///
/// An option whose subject is missing is logged and left out. A choice that has none left stops the scenario.
class SelectionController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void StartSelection(const CommandSelection& command);
    /// Ends a running choice without an answer.
    void DisposeSelection();

    /// Emits the index that the running or next choice ends with, -1 if it was dropped, and completes.
    Stream<int> EndSelectionObservable() const { return _subjectEndSelection.First(); }
    /// The index of the option that the pointer enters, or leaves.
    Stream<int> PointerEnterSelectionObservable() const { return _subjectPointerEnterSelection; }
    Stream<int> PointerExitSelectionObservable() const { return _subjectPointerExitSelection; }

    bool IsSelecting() const { return m_choice != nullptr; }
    bool IsDecided() const { return _isDecided; }
    /// The finale goes without guide lasers, sounds and the closing fade.
    bool IsNeedSelectionLaser() const { return !IsSelecting() || IsNeedGeneralEffects(); }
    bool IsNeedGeneralEffects() const { return IsSelecting() && !m_isFinale; }
    static IFader& Fader();

    /// Makes the buttons choose up and down instead of left and right. It outlasts the choice.
    bool FinalSelection = false;

private:
    void Start() override;
    void Update() override;

    /// The fader keeps its end actions, and may run one after its choice has been dropped.
    std::function<void()> WhileChoiceRuns(std::function<void()> step) const;
    void ShowOptions(const CommandSelection& command);
    const SelectionObject& TemplateFor(SelectionDefines::TargetTypes type) const;
    void AddTarget(int index, const SelectionObject& targetTemplate, const SelectionSubject& subject);
    void TintSubject(SelectionObject& target, const SelectionSubject& subject) const;
    void FollowPointer(SelectionObject& target);
    void OnToggleMenu(bool isOpened) const;
    void SetHandsSelecting(bool isSelecting) const;

    void UpdateCursors();
    void OrderFirstTwo();
    void NavigateByButtons();
    void MakeCurrent(const Ref<SelectionObject>& target);

    void OnSelected(const SelectionObject& target);
    void Decide(int index);
    void EndSelection();

    Ref<SelectionObject> _charaSelectionTemplate;
    Ref<SelectionObject> _propSelectionTemplate;
    Ref<SelectionObject> _focusupSelectionTemplate;
    Ref<SelectionObject> _selfSelectionTemplate;
    /// In seconds: each half of the opening dip, and the closing fade.
    float _fadeStartDuration = 0.5f;
    float _fadeEndDuration = 1.2f;
    float _outlineSize = 0.25f;
    Color _colorWaiting1 = ColorDefine::TransparentBlack;
    Color _colorWaiting2 = ColorDefine::TransparentWhite;
    Color _colorHover = ColorDefine::TransparentWhite;
    SelectionCursors m_cursors;
    Ref<GameObject> guideObject;
    Ref<Engine::CanvasGroup> guideCanvasGroup;
    Ref<Engine::RectTransform> canvasRect;
    Ref<GameObject> frameObject;
    Ref<Engine::RectTransform> frameRect;

    /// Exists while a choice runs, and owns the subscriptions to its targets' pointer events.
    std::unique_ptr<Engine::Owner> m_choice;
    bool m_isFinale = false;
    bool _isDecided = false;
    int _selectedIndex = GameDefine::INVALID_VALUE;
    std::vector<Ref<SelectionObject>> _selections;
    /// The first two targets, as they stand on the screen.
    Ref<SelectionObject> left;
    Ref<SelectionObject> right;
    /// Where the main cursor and the hands rest.
    Ref<SelectionObject> currentSelectObj;
    std::vector<Ref<DummyHandMover>> dummyHandMovers;

    Subject<int> _subjectPointerEnterSelection;
    Subject<int> _subjectPointerExitSelection;
    Subject<int> _subjectEndSelection;
};

} // namespace Halvern
