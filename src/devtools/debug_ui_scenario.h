#pragma once

#include "devtools/debug_widgets.h"
#include "engine/ui/button.h"

namespace Halvern {

/// Jumps to any scenario of the list. Scenarios whose ids share their thousands share a page.
class DebugUIScenario : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// The key of the page that is shown, now and at each change.
    Stream<int> OnPaged() const { return _subjectPaged; }

    void MakeSubscribes();
    void MakeScenarioToggles();
    Ref<DebugChapterPage> MakeScenarioPage(int key);
    void OnSelectToggle(int id);
    void OnPushLoad() const;
    /// Wraps at both ends.
    void PageCategory(int diff);

private:
    void Start() override;

    Ref<SceneSelectToggle> _toggleTemplate;
    Ref<DebugChapterPage> _pageComponentTemplate;
    Ref<GameObject> _toggleParent;
    Ref<Engine::ToggleGroup> _toggleGroup;
    Ref<Engine::Button> _buttonSubmit;
    Ref<Engine::Label> _buttonLabel;
    Ref<Engine::Button> _buttonPagePrev;
    Ref<Engine::Button> _buttonPageNext;
    Ref<Engine::Label> _labelCurrentPage;
    std::string _labelFormat = "ロード: {0:00000}";

    int _sceneToLoad = -1;
    std::map<int, Ref<DebugChapterPage>> _instancePage;
    LastValueSubject<int> _subjectPaged;
};

} // namespace Halvern
