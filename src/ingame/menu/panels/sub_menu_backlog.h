#pragma once

#include "engine/scene/prefab.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_image.h"
#include "ingame/menu/sub_menu_base.h"

namespace Halvern {

class CommandText;

/// One line of the backlog. It is drawn only once it has been revealed, and while it overlaps the viewport.
class BacklogPanel : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    bool IsActive() const { return _isActive; }
    bool IsPhisicallyVisible() const { return _isActive && _isVisible; }

    /// Without a name the message takes the name's room too.
    void SetNameText(std::string name) const;
    void SetMessageText(std::string message) const;
    void Clear();
    void SetMessageActive(bool flag);
    void SetVisible(bool flag);
    /// Touching the viewport's edge counts as overlapping it.
    void CheckVisibility(const Engine::RectTransform& view, const Engine::RectTransform& content);

private:
    void UpdateVisible() const;

    Ref<Engine::RectTransform> _thisRect;
    Ref<Engine::UIImage> _backImage;
    Ref<Engine::Label> _nameText;
    Ref<Engine::Label> _messageText;
    Ref<Engine::LayoutElement> _layout;

    bool _isActive = false;
    bool _isVisible = false;
    /// Taken on first use, since a panel may be used long before it wakes.
    std::optional<float> _defaultHeight;
};

/// The lines of the running scenario that have been played, in the order they were, in a view that a swipe scrolls.
///
/// Panels come from a pool that never shrinks, and one is prepared for each line of a scenario as it loads, so that
/// playing a line makes nothing.
class SubMenuBacklog : public SubMenuBase {
public:
    using Line = std::shared_ptr<CommandText>;

    void Describe(Engine::Fields& fields) override;

    /// Forgets what has been played.
    void PreMakeBacklog(const std::vector<Line>& rows);
    /// Reveals the next prepared panel, with the line that was played; nothing once every panel shows.
    void AddBacklog(const CommandText& line);

private:
    void SubmenuStart() override;
    void OnOpenMenu() override;
    void Update() override;

    void MakeInGameSubscribes();
    void MakeReserveInstances();
    BacklogPanel& FindEmptyPanel();
    void DisableAllPanel();
    void UpdateViewportHeight() const;
    void CheckVisibility() const;
    void ScrollToBottom() const;
    void ScrollByInput() const;

    std::shared_ptr<Engine::Prefab> _backlogPanelTemplate;
    Ref<Engine::RectTransform> _viewRect;
    Ref<Engine::RectTransform> _backlogPanelParent;
    Ref<Engine::ScrollView> _scrollRect;
    float _distancePanel = 70;

    /// Of the last panel that was revealed.
    int _currentIndex = -1;
    std::vector<Ref<BacklogPanel>> _panelInstances;
    std::vector<Ref<BacklogPanel>> _unusedInstances;
};

} // namespace Halvern
