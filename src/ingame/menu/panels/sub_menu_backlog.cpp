/*
 * Keeps the played lines of a scenario as a column of pooled panels in a scroll view. When the
 * timeline asks for a preload, PreMakeBacklog returns the panels in use to the pool, then takes
 * out and fills one for each line, still hidden. Each logged message then reveals the next panel
 * through AddBacklog, which advances _currentIndex and grows the content. Panels up to
 * _currentIndex are revealed and those after it are waiting. Scrolling rechecks which of the
 * revealed ones overlap the viewport.
 */
#include "ingame/menu/panels/sub_menu_backlog.h"

#include "commands/text_command.h"
#include "core/app/master_manager.h"
#include "core/input/game_input_manager.h"
#include "core/input/platform_input_module.h"
#include "engine/ui/label.h"
#include "ingame/stage/in_game_manager.h"
#include "scenario/engine/timeline_player.h"
#include "scenario/messages/message_player.h"

namespace Halvern {
namespace {

constexpr int INITIAL_PANEL_INSTANCE = 16;
constexpr float MESSAGE_HEIGHT_WITH_NAME = 40;
constexpr float MESSAGE_HEIGHT_ALONE = 52;

// Units a second, for each pixel that a finger moves in a frame and for a stick's full tilt.
constexpr float VELOCITY_PER_SWIPE = -50;
constexpr float VELOCITY_PER_TILT = -500;
constexpr float LEAST_SWIPE_PIXELS = 0.01f;
constexpr float LEAST_SQUARED_TILT = 0.001f;

void Fill(const BacklogPanel& panel, const CommandText& line) {
    panel.SetMessageText(line.Text);
    panel.SetNameText(line.CharaFullName());
}

} // namespace

ENGINE_COMPONENT(BacklogPanel);
ENGINE_COMPONENT(SubMenuBacklog);

void BacklogPanel::Describe(Engine::Fields& fields) {
    fields("_thisRect", _thisRect)("_backImage", _backImage)("_layout", _layout);
    fields("_nameText", _nameText)("_messageText", _messageText);
}

// The message box is 52 high without a name and 40 with one, and its width is kept. The height is
// set first because the name is moved away afterwards.
void BacklogPanel::SetNameText(std::string name) const {
    const Ref<Engine::RectTransform> message = _messageText->Rectangle();
    message->SetSizeDelta({message->SizeDelta().x, name.empty() ? MESSAGE_HEIGHT_ALONE : MESSAGE_HEIGHT_WITH_NAME});
    _nameText->SetText(std::move(name));
}

void BacklogPanel::SetMessageText(std::string message) const {
    _messageText->SetText(std::move(message));
}

// Leaves _isVisible as it was; the cleared active flag is enough to hide the panel.
void BacklogPanel::Clear() {
    _nameText->SetText({});
    _messageText->SetText({});
    SetMessageActive(false);
}

void BacklogPanel::SetMessageActive(bool flag) {
    // The template's height must be taken before the line below that may write 0, or a later
    // reveal would restore 0. Once held, it is not replaced.
    _defaultHeight = _defaultHeight.value_or(_layout->PreferredHeight());
    _isActive = flag;
    _layout->SetIgnoreLayout(!flag);
    _layout->SetPreferredHeight(flag ? *_defaultHeight : 0);
    UpdateVisible();
}

void BacklogPanel::SetVisible(bool flag) {
    _isVisible = flag;
    UpdateVisible();
}

// Compares heights in the viewport's space, and relies on the panel being a direct child of the
// content. With the content at 100, the panel at -210 and its own rectangle from -35 to 35, the
// lift is -110 and the panel spans -145 to -75, which overlaps a viewport from -400 to 0.
void BacklogPanel::CheckVisibility(const Engine::RectTransform& view, const Engine::RectTransform& content) {
    const float lift = content.Object().LocalPosition().y + Object().LocalPosition().y;
    const Engine::Rect own = _thisRect->LocalRect();
    const Engine::Rect viewport = view.LocalRect();
    SetVisible(own.min.y + lift <= viewport.max.y && own.max.y + lift >= viewport.min.y);
}

void BacklogPanel::UpdateVisible() const {
    _backImage->SetEnabled(IsPhisicallyVisible());
    _nameText->SetEnabled(IsPhisicallyVisible());
    _messageText->SetEnabled(IsPhisicallyVisible());
}

void SubMenuBacklog::Describe(Engine::Fields& fields) {
    SubMenuBase::Describe(fields);
    fields("_backlogPanelTemplate", _backlogPanelTemplate)("_backlogPanelParent", _backlogPanelParent);
    fields("_viewRect", _viewRect)("_scrollRect", _scrollRect)("_distancePanel", _distancePanel);
}

// The old panels go back first, so the new rows count from 0 and reuse them.
void SubMenuBacklog::PreMakeBacklog(const std::vector<Line>& rows) {
    DisableAllPanel();
    for (const Line& row : rows) {
        Fill(FindEmptyPanel(), *row);
    }
}

void SubMenuBacklog::AddBacklog(const CommandText& line) {
    // The scenario has no row left for it, so it is no line of the scenario's.
    if (_currentIndex + 1 >= std::ssize(_panelInstances)) {
        return;
    }
    BacklogPanel& panel = *_panelInstances[++_currentIndex];
    // After a branch the panel was prepared for another line; otherwise this changes nothing.
    Fill(panel, line);
    panel.SetMessageActive(true);
    UpdateViewportHeight();
}

void SubMenuBacklog::SubmenuStart() {
    MasterManager::Instance()->OnLoadCompleteInGame().Subscribe(*this, [this] { MakeInGameSubscribes(); });
    _scrollRect->OnValueChanged().Subscribe(*this, [this] { CheckVisibility(); });
    UpdateObserbable().Subscribe(*this, [this] {
        if (IsVisible()) {
            ScrollByInput();
        }
    });
    // Fills the pool ahead of the first scenario. A longer one gets the rest from FindEmptyPanel
    // as it loads.
    while (std::ssize(_unusedInstances) < INITIAL_PANEL_INSTANCE) {
        MakeReserveInstances();
    }
}

// Opens at the newest line. The check comes after the scroll because it depends on the content's
// position.
void SubMenuBacklog::OnOpenMenu() {
    ScrollToBottom();
    CheckVisibility();
}

// Holds the view at the bottom while the menu animates, so a scroll by the player lasts only once
// that has ended.
void SubMenuBacklog::Update() {
    if (IsVisible() && IsAnimating()) {
        ScrollToBottom();
    }
}

void SubMenuBacklog::MakeInGameSubscribes() {
    if (!InGameManager::HasInstance()) {
        Log::Warning("Backlog: うげっ！ InGameManager が見つからない！");
        return;
    }
    const Ref<TimelinePlayer> timeline = InGameManager::Timeline();
    const Ref<SubMenuBacklog> self(this);
    timeline->PreloadRequestedObservable().Subscribe(
        *timeline, [self](const TimelineDataReader* reader) { self->PreMakeBacklog(reader->TextMessageList()); });
    timeline->MessageProcessor().OnAddMessageLog().Subscribe(*timeline,
                                                             [self](const Line& line) { self->AddBacklog(*line); });
}

void SubMenuBacklog::MakeReserveInstances() {
    if (!_backlogPanelTemplate) {
        throw std::runtime_error(Format("{0} has no panel template.", *this));
    }
    const Ref<GameObject> copy = _backlogPanelTemplate->Instantiate(_backlogPanelParent->Object());
    _unusedInstances.push_back(copy->GetComponent<BacklogPanel>());
    // Hides the copy, and also records its default height while the layout still has it.
    _unusedInstances.back()->Clear();
}

// Takes a panel from the end of the pool, so a reused panel may land on another row; its sibling
// index and position are therefore set anew. With a distance of 70, row 3 sits at y = -210.
BacklogPanel& SubMenuBacklog::FindEmptyPanel() {
    if (_unusedInstances.empty()) {
        MakeReserveInstances();
    }
    BacklogPanel& panel = *_unusedInstances.back();
    _unusedInstances.pop_back();
    const int row = static_cast<int>(_panelInstances.size());
    panel.Object().SetSiblingIndex(row);
    panel.Object().SetLocalPosition({0, -_distancePanel * static_cast<float>(row), 0});
    _panelInstances.emplace_back(panel);
    return panel;
}

void SubMenuBacklog::DisableAllPanel() {
    for (const Ref<BacklogPanel>& panel : _panelInstances) {
        panel->Clear();
        _unusedInstances.push_back(panel);
    }
    _panelInstances.clear();
    _currentIndex = -1;
    UpdateViewportHeight();
}

// Counts the revealed panels only, so prepared lines leave no blank space to scroll into. With
// _currentIndex 2 and a distance of 70 the height is 210, and with -1 it is 0.
void SubMenuBacklog::UpdateViewportHeight() const {
    const float height = _distancePanel * static_cast<float>(_currentIndex + 1);
    _backlogPanelParent->SetSizeDelta({_backlogPanelParent->SizeDelta().x, height});
}

void SubMenuBacklog::CheckVisibility() const {
    for (int index = 0; index <= _currentIndex; ++index) {
        _panelInstances[index]->CheckVisibility(*_viewRect, *_backlogPanelParent);
    }
}

void SubMenuBacklog::ScrollToBottom() const {
    _scrollRect->VerticalScrollbar()->SetValue(0);
}

// Movement below the thresholds leaves the velocity alone, so the view is not stopped by an idle
// finger or stick. A swipe of 3 pixels in a frame gives -150 units a second, and half a tilt gives
// -250.
void SubMenuBacklog::ScrollByInput() const {
    const auto* device = PlatformInputModule::HasInstance() ? &PlatformInputModule::Instance()->Module() : nullptr;
    if (device && device->GetTouchCount() > 0) {
        if (const Vector2 swipe = device->GetTouchDeltPosition(); glm::length(swipe) > LEAST_SWIPE_PIXELS) {
            _scrollRect->SetVelocity(swipe * VELOCITY_PER_SWIPE);
        }
        // A touch takes priority even when the finger is still, so the stick is not read during
        // one.
        return;
    }
    const Vector2 tilt = GameInputManager::Instance()->GetVRScrollDelta(VRDeviceDefine::HandType::Left);
    if (glm::dot(tilt, tilt) > LEAST_SQUARED_TILT) {
        _scrollRect->SetVelocity(tilt * VELOCITY_PER_TILT);
    }
}

} // namespace Halvern
