/*
 * Turns a count of frames into a rate twice a second and puts it on a label. The base update
 * counts, and when a period ends it stores the rate, has the subclass show the text and then lets
 * it choose the look. The rich-text counter picks its colour afresh each time, while the alerting
 * counters remember whether they are in the error look and restyle the text only when that
 * changes.
 */
#include "foundation/components/fps_counters.h"

#include "engine/base/clock.h"
#include "engine/platform/application.h"
#include "engine/text/world_label.h"
#include "engine/ui/label.h"
#include "foundation/utility/string_utility.h"

namespace Halvern {

ENGINE_COMPONENT(FPSCounterRichText);
ENGINE_COMPONENT(FPSCounterUIText);
ENGINE_COMPONENT(FPSCounter3DText);

namespace {

constexpr int PERIODS_PER_SECOND = 2;
constexpr double PERIOD_SECONDS = 1.0 / PERIODS_PER_SECOND;
constexpr int FULL_FRAME_RATE = 60;

} // namespace

void BaseFPSCounter::Describe(Engine::Fields& fields) {
    fields("m_errorFps", m_errorFps)("m_errorColour", m_errorColour)("m_displayText", m_displayText);
}

bool BaseFPSCounter::IsUpdateFps() const {
    return Engine::Time::UnscaledNow() > m_fpsNextPeriod;
}

bool BaseFPSCounter::IsSlowFps() {
    return Engine::Application::TargetFrameRate() < FULL_FRAME_RATE;
}

void BaseFPSCounter::Start() {
    m_fpsNextPeriod = Engine::Time::UnscaledNow() + PERIOD_SECONDS;
}

void BaseFPSCounter::Update() {
    ++m_fpsAccumulator;
    if (!IsUpdateFps()) {
        return;
    }
    // Empties the count as it is read. 30 frames in half a second give 30 * 2 = 60, so a shown
    // rate is an even number.
    m_currentFps = std::exchange(m_fpsAccumulator, 0) * PERIODS_PER_SECOND;
    // Moves on from the planned end and not from the present, so that the time by which a period
    // overran comes off the next one.
    m_fpsNextPeriod += PERIOD_SECONDS;
    ShowText(StringUtility::Format(m_displayText, m_currentFps));
    UpdateLook();
}

void FPSCounterRichText::Describe(Engine::Fields& fields) {
    BaseFPSCounter::Describe(fields);
    fields("m_text", m_text)("m_normalColour", m_normalColour)("m_warnFps", m_warnFps)("m_warnColour", m_warnColour);
}

Engine::Label& FPSCounterRichText::Text() const {
    // The label is used unchecked, so one of the two must exist.
    return m_text ? *m_text : *GetComponent<Engine::Label>();
}

void FPSCounterRichText::ToggleVisible(bool flag) {
    m_isVisible = flag;
    Text().SetEnabled(flag);
}

void FPSCounterRichText::ShowText(const std::string& text) {
    Text().SetText(text);
}

void FPSCounterRichText::UpdateLook() {
    // The error test comes first because such a rate would also pass as a warning. With the
    // defaults, 50 gets the error colour, 52 to 58 the warning colour and 60 the normal one.
    if (IsErrorFps()) {
        Text().SetColor(m_errorColour);
    } else {
        Text().SetColor(CurrentFps() > m_warnFps ? m_normalColour : m_warnColour);
    }
}

void BaseAlertingFPSCounter::Describe(Engine::Fields& fields) {
    BaseFPSCounter::Describe(fields);
    fields("m_errorFontSize", m_errorFontSize)("m_startFontSize", m_startFontSize);
    fields("m_isShowErrorText", m_isShowErrorText);
}

void BaseAlertingFPSCounter::Start() {
    BaseFPSCounter::Start();
    Setup();
}

void BaseAlertingFPSCounter::UpdateLook() {
    // With the default limit of 55, a rate of 54 brings the error look and 56 ends it. A target
    // lowered below 60 ends it as well, whatever the rate.
    if (m_isError) {
        if (IsSlowFps() || CurrentFps() >= m_errorFps) {
            ResetNormal();
        }
    } else if (m_isShowErrorText && !IsSlowFps() && IsErrorFps()) {
        ChangeToError();
    }
}

void BaseAlertingFPSCounter::ResetNormal() {
    m_isError = false;
    // The normal colour is fixed to white here, so a colour that the text had before is not
    // restored.
    SetLook(Colors::WHITE, m_startFontSize);
}

void BaseAlertingFPSCounter::ChangeToError() {
    m_isError = true;
    SetLook(m_errorColour, m_errorFontSize);
}

void FPSCounterUIText::Describe(Engine::Fields& fields) {
    BaseAlertingFPSCounter::Describe(fields);
    fields("m_text", m_text);
}

Engine::Label& FPSCounterUIText::Text() const {
    return m_text ? *m_text : *GetComponent<Engine::Label>();
}

void FPSCounterUIText::ToggleVisible(bool flag) {
    m_isVisible = flag;
    Text().SetEnabled(flag);
}

void FPSCounterUIText::Start() {
    // Has to be read before the first error look, which overwrites the label's size.
    if (m_startFontSize <= 0.0f) {
        m_startFontSize = Text().FontSize();
    }
    BaseAlertingFPSCounter::Start();
}

void FPSCounterUIText::ShowText(const std::string& text) {
    Text().SetText(text);
}

void FPSCounterUIText::SetLook(Color colour, float fontSize) {
    Text().SetColor(colour);
    Text().SetFontSize(fontSize);
}

void FPSCounter3DText::Describe(Engine::Fields& fields) {
    BaseAlertingFPSCounter::Describe(fields);
    fields("m_text", m_text)("m_errorPosition", m_errorPosition);
}

void FPSCounter3DText::Start() {
    if (!m_text) {
        m_text = GetComponent<Engine::WorldLabel>();
    }
    if (m_startFontSize <= 0.0f) {
        m_startFontSize = m_text->FontSize();
    }
    // Kept for the way back from the error position. A move made by others after this is undone
    // when the error look ends.
    m_startPos = Object().LocalPosition();
    BaseAlertingFPSCounter::Start();
}

void FPSCounter3DText::ShowText(const std::string& text) {
    m_text->SetText(text);
    SetFPSText(text);
}

void FPSCounter3DText::SetLook(Color colour, float fontSize) {
    m_text->SetColor(colour);
    m_text->SetFontSize(fontSize);
}

void FPSCounter3DText::ResetNormal() {
    BaseAlertingFPSCounter::ResetNormal();
    Object().SetLocalPosition(m_startPos);
}

void FPSCounter3DText::ChangeToError() {
    BaseAlertingFPSCounter::ChangeToError();
    Object().SetLocalPosition(m_errorPosition);
}

} // namespace Halvern
