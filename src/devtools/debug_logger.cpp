/*
 * Shows log messages as a bounded list of pooled lines. Awake subscribes to the log, OnLogMessage
 * puts each message off by a frame, and OutputLogMessage then drops it, folds it into the newest
 * line or gives it a line of its own. Lines on show sit in _logObjects and retired ones in
 * _unusedObjects; a line moves between the two and is never in both.
 */
#include "devtools/debug_logger.h"

#include <regex>

#include "devtools/debug_widgets.h"

namespace Halvern {
namespace {

constexpr int LARGEST_BADGE = 99;
constexpr size_t EXAMINED_FRAMES = 2;
constexpr std::string_view LOGGING_FRAME = "Engine::Log";

} // namespace

ENGINE_COMPONENT(DebugLogComponent);
ENGINE_COMPONENT(DebugLogger);

void DebugLogComponent::Describe(Engine::Fields& fields) {
    fields("_group", _group)("_icon", _icon);
    fields("_textHeader", _textHeader)("_textMini", _textMini)("_textBadge", _textBadge);
}

// Also runs on reused lines, so what an earlier message set, down to the alpha and the count, must
// be set again here.
void DebugLogComponent::Init(const DebugLogger& parent, const std::string& text, const std::string& stackTrace,
                             Engine::LogKind kind) {
    const Color colour = parent.GetTypeColor(kind);
    _textHeader->Style().bold = parent.GetTypeBold(kind);
    _textHeader->SetColor(colour);
    _textHeader->SetText(Engine::ReplaceAll(text, "\n", " "));
    _textMini->SetEnabled(!stackTrace.empty());
    _textMini->SetColor(colour);
    _textMini->SetText(GetFirstStackTrace(stackTrace));
    _icon->SetSprite(parent.GetTypeSprite(kind));
    _icon->SetColor(colour);
    // Kept with its line breaks, because OutputLogMessage compares it with the raw message.
    _text = text;
    _type = kind;
    _stackCount = 1;
    SetAlpha(1.0f);
    MakeObservable();
}

void DebugLogComponent::UpdateBadge(int count) const {
    _textBadge->SetText(count <= 1 ? "" : count > LARGEST_BADGE ? "99+" : std::to_string(count));
    // Undoes the fade that OutputLogMessage gave the newest line before it recognised the repeat.
    if (count > 1) {
        SetAlpha(1.0f);
    }
}

void DebugLogComponent::MakeObservable() {
    // The subscription outlasts a line's stay in the pool, so subscribing on each reuse would pile
    // up badge updates.
    if (!_onChangeBadge) {
        _onChangeBadge = Engine::Streams::Watch([this] { return _stackCount; }).Subscribe(*this, [this](int count) {
            UpdateBadge(count);
        });
    }
}

std::string DebugLogComponent::GetFirstStackTrace(std::string_view trace) {
    const std::vector<std::string_view> frames = Engine::Split(trace, '\n');
    if (frames.size() == 1) {
        return std::string(trace);
    }
    // Takes function, file and line from a located frame: "Game.Door:Open () (at
    // Assets/Door.cs:12)" gives "Open ()", "Door.cs" and "12".
    static const std::regex LOCATED_FRAME(R"(.+[.:](.+) \(at .+/(.+):(.+)\))");
    std::string gathered;
    // EXAMINED_FRAMES bounds the index, not the number of tries: when the first frame is the
    // logger's own, only the second is looked at. A frame without a location is kept as plain text
    // ahead of what follows.
    for (size_t i = frames.front().starts_with(LOGGING_FRAME) ? 1 : 0; i < EXAMINED_FRAMES; ++i) {
        const std::string frame(frames[i]);
        if (std::smatch match; std::regex_search(frame, match, LOCATED_FRAME)) {
            return gathered + Format("  Src: <b>{0}</b> / Func: <b>{1}</b> / Line: <b>{2}</b>", match.str(2),
                                     match.str(1), match.str(3));
        }
        gathered += (gathered.empty() ? "" : "\n") + frame;
    }
    return gathered;
}

void DebugLogger::Describe(Engine::Fields& fields) {
    fields("_logComponentTemplate", _logComponentTemplate)("m_canvas", m_canvas)("_logParent", _logParent);
    fields("m_maxLines", m_maxLines)("m_DecayPower", m_DecayPower);
    fields("m_showFlags", m_showFlags)("m_typeColor", m_typeColor);
    fields("m_typeIsBold", m_typeIsBold)("m_typeSprite", m_typeSprite);
}

void DebugLogger::ToggleVisible(bool flag) {
    m_isVisible = flag;
    m_canvas->SetEnabled(flag);
    _logParent->SetActive(flag);
}

void DebugLogger::OnLogMessage(std::string text, std::string stackTrace, Engine::LogKind kind) {
    Engine::AfterFrames(*this, 1, [this, text = std::move(text), stackTrace = std::move(stackTrace), kind] {
        OutputLogMessage(text, stackTrace, kind);
    });
}

void DebugLogger::OutputLogMessage(const std::string& text, const std::string& stackTrace, Engine::LogKind kind) {
    if (!ValueFor(m_showFlags, kind, false)) {
        return;
    }
    if (!_logObjects.empty()) {
        DebugLogComponent& newest = *_logObjects.back();
        newest.DecayAlpha(m_DecayPower);
        if (newest.DisplayType() == kind && newest.DisplayText() == text) {
            newest.StackCount();
            return;
        }
    }
    _logObjects.emplace_back(FindUnusedOrInstantiate())->Init(*this, text, stackTrace, kind);
    OmitOverflow();
}

Ref<DebugLogComponent> DebugLogger::FindUnusedOrInstantiate() {
    if (_unusedObjects.empty()) {
        return ShowCopy(*_logComponentTemplate, _logParent);
    }
    Ref<DebugLogComponent> line = _unusedObjects.back();
    _unusedObjects.pop_back();
    line->Object().SetActive(true);
    // A reused line still has its old place among the children; moving it last matches its place
    // at the back of _logObjects.
    line->Object().SetSiblingIndex(_logParent->ChildCount());
    return line;
}

void DebugLogger::OmitOverflow() {
    // Runs after the new line is added: with a limit of 10, the 11th line retires the first, which
    // the next new line reuses. A negative limit counts as 0.
    while (std::ssize(_logObjects) > std::max(m_maxLines, 0)) {
        _unusedObjects.emplace_back(_logObjects.front())->Object().SetActive(false);
        _logObjects.pop_front();
    }
}

void DebugLogger::Awake() {
    // The text is copied because it is shown a frame later, when the view may no longer be valid.
    Log::Listen(*this,
                [this](Engine::LogKind kind, std::string_view text) { OnLogMessage(std::string(text), "", kind); });
}

} // namespace Halvern
