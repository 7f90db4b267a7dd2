#pragma once

#include <deque>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "foundation/engine_types.h"

namespace Halvern {

class DebugLogger;

/// One line of the log overlay.
class DebugLogComponent : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void Init(const DebugLogger& parent, const std::string& text, const std::string& stackTrace, Engine::LogKind kind);
    const std::string& DisplayText() const { return _text; }
    Engine::LogKind DisplayType() const { return _type; }

    void DecayAlpha(float factor) const { SetAlpha(_group->Alpha() * factor); }
    void SetAlpha(float alpha) const { _group->SetAlpha(alpha); }
    /// Counts one more repeat of the message.
    void StackCount() { ++_stackCount; }
    void UpdateBadge(int count) const;
    /// Makes the badge follow the count, if it does not yet.
    void MakeObservable();

    /// Where a trace says that the message came from.
    static std::string GetFirstStackTrace(std::string_view trace);

private:
    Ref<Engine::CanvasGroup> _group;
    Ref<Engine::UIImage> _icon;
    Ref<Engine::Label> _textHeader;
    Ref<Engine::Label> _textMini;
    Ref<Engine::Label> _textBadge;
    int _stackCount = 1;
    std::string _text;
    Engine::LogKind _type = Engine::LogKind::Log;
    Subscription _onChangeBadge;
};

/// Shows the latest lines of the log. Lines are pooled, and repeats are folded into one with a count.
class DebugLogger : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    bool IsVisible() const { return m_isVisible; }
    void SetIsVisible(bool isVisible) { m_isVisible = isVisible; }
    void ToggleVisible(bool flag);

    Color GetTypeColor(Engine::LogKind kind) const { return ValueFor(m_typeColor, kind, Colors::WHITE); }
    bool GetTypeBold(Engine::LogKind kind) const { return ValueFor(m_typeIsBold, kind, false); }
    std::shared_ptr<Engine::Sprite> GetTypeSprite(Engine::LogKind kind) const {
        return ValueFor(m_typeSprite, kind, {});
    }

    /// Shows the message in the next frame, so that logging never changes the scene under the code that logs.
    void OnLogMessage(std::string text, std::string stackTrace, Engine::LogKind kind);
    void OutputLogMessage(const std::string& text, const std::string& stackTrace, Engine::LogKind kind);
    Ref<DebugLogComponent> FindUnusedOrInstantiate();
    void OmitOverflow();

private:
    template <typename T>
    using ByKind = std::map<Engine::LogKind, T>;

    template <typename T>
    static T ValueFor(const ByKind<T>& values, Engine::LogKind kind, T fallback) {
        return values.contains(kind) ? values.at(kind) : fallback;
    }

    void Awake() override;

    Ref<DebugLogComponent> _logComponentTemplate;
    Ref<Engine::Canvas> m_canvas;
    Ref<GameObject> _logParent;
    int m_maxLines = 10;
    /// What the newest line's opacity is multiplied by when another message comes.
    float m_DecayPower = 0.92f;
    ByKind<bool> m_showFlags;
    ByKind<Color> m_typeColor;
    ByKind<bool> m_typeIsBold;
    ByKind<std::shared_ptr<Engine::Sprite>> m_typeSprite;

    std::vector<Ref<DebugLogComponent>> _unusedObjects;
    /// Oldest first.
    std::deque<Ref<DebugLogComponent>> _logObjects;
    bool m_isVisible = false;
};

} // namespace Halvern
