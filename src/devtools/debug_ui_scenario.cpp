/*
 * Sorts the scenarios into pages, shows one page at a time and starts the chosen scenario.
 * _subjectPaged carries the key of the shown page; the page label and each page's visibility
 * follow it, so turning a page means no more than emitting another key. Choosing a toggle only
 * stores the id and updates the button's label, and the load waits for the submit button.
 */
#include "devtools/debug_ui_scenario.h"

#include "core/app/master_manager.h"
#include "data/data_manager.h"

namespace Halvern {
namespace {

// Integer division by this gives the page key: scenario 12034 belongs to page 12, and 999 to page
// 0.
constexpr int IDS_PER_PAGE = 1000;

} // namespace

ENGINE_COMPONENT(DebugUIScenario);

void DebugUIScenario::Describe(Engine::Fields& fields) {
    fields("_toggleTemplate", _toggleTemplate)("_pageComponentTemplate", _pageComponentTemplate);
    fields("_toggleParent", _toggleParent)("_toggleGroup", _toggleGroup);
    fields("_buttonSubmit", _buttonSubmit)("_buttonLabel", _buttonLabel)("_labelFormat", _labelFormat);
    fields("_buttonPagePrev", _buttonPagePrev)("_buttonPageNext", _buttonPageNext);
    fields("_labelCurrentPage", _labelCurrentPage);
}

void DebugUIScenario::MakeSubscribes() {
    _buttonSubmit->OnClick().Subscribe(*this, [this] { OnPushLoad(); });
    _buttonPagePrev->OnClick().Subscribe(*this, [this] { PageCategory(-1); });
    _buttonPageNext->OnClick().Subscribe(*this, [this] { PageCategory(+1); });
    OnPaged().Subscribe(*this, [this](int key) { _labelCurrentPage->SetText(Format("Chap. {0:00}", key)); });
}

void DebugUIScenario::MakeScenarioToggles() {
    const std::vector<ScenarioListData::Info>& list = DataManager::Instance()->GeneralData().ScenarioList();
    for (const ScenarioListData::Info& info : list) {
        const int key = info.Index / IDS_PER_PAGE;
        // A page is made when the first id with its key turns up, so the list need not be sorted
        // by id.
        const Ref<DebugChapterPage> page = _instancePage.contains(key) ? _instancePage[key] : MakeScenarioPage(key);
        const SceneSelectToggle& toggle = *ShowCopy(*_toggleTemplate, page->Object());
        toggle.InitForScenario(info, _toggleGroup);
        toggle.OnSelected().Subscribe(*this, [this, id = info.Index] { OnSelectToggle(id); });
    }
    if (!list.empty()) {
        // Emitted once the pages exist and listen, so that a single page stays visible: that of
        // the list's first entry, which need not have the lowest key. An empty list has no page to
        // show.
        _subjectPaged.Emit(list.front().Index / IDS_PER_PAGE);
    }
}

Ref<DebugChapterPage> DebugUIScenario::MakeScenarioPage(int key) {
    Ref<DebugChapterPage> page = _instancePage[key] = ShowCopy(*_pageComponentTemplate, _toggleParent);
    // Set before subscribing, since the subscription can deliver the current key at once and
    // compares it with this one.
    page->MajorCategoryInt = key;
    OnPaged().Subscribe(*page, [page](int shown) { page->SetVisible(shown == page->MajorCategoryInt); });
    return page;
}

void DebugUIScenario::OnSelectToggle(int id) {
    _sceneToLoad = id;
    _buttonLabel->SetText(Format(_labelFormat, id));
}

void DebugUIScenario::OnPushLoad() const {
    // -1 is the initial value and means that no toggle has been chosen yet.
    if (_sceneToLoad == -1) {
        Log::Error("REALLY OOPS: Scenario not selected");
        return;
    }
    Log::Info("Debug console loads scenario '{0}'", _sceneToLoad);
    MasterManager::Instance()->StartScenarioWithFade(_sceneToLoad);
}

void DebugUIScenario::PageCategory(int diff) {
    // The signed count matters, as `wanted` can be -1.
    const auto count = std::ssize(_instancePage);
    if (count == 0) {
        return;
    }
    const auto first = _instancePage.begin();
    // Pages are counted by their position in the map, which is sorted by key, so gaps between keys
    // are skipped. With pages 1, 2 and 5, going back from 1 gives position -1, which becomes 2 and
    // shows page 5; going on from 5 gives 3, which becomes 0 and shows page 1.
    const auto wanted = std::distance(first, _instancePage.find(_subjectPaged.Value())) + diff;
    const auto position = wanted < 0 ? count - 1 : wanted < count ? wanted : 0;
    _subjectPaged.Emit(std::next(first, position)->first);
}

void DebugUIScenario::Start() {
    MakeSubscribes();
    MakeScenarioToggles();
}

} // namespace Halvern
