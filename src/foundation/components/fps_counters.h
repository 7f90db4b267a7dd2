#pragma once

#include "foundation/engine_types.h"

namespace Engine {
class Label;
class WorldLabel;
} // namespace Engine

namespace Halvern {

/// Counts frames over half-seconds of real time, and has a subclass show the rate.
class BaseFPSCounter : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    int CurrentFps() const { return m_currentFps; }
    /// Whether the running period is over.
    bool IsUpdateFps() const;
    bool IsErrorFps() const { return m_currentFps <= m_errorFps; }
    /// Whether the application aims at less than 60 frames a second.
    static bool IsSlowFps();

protected:
    explicit BaseFPSCounter(int errorFps) : m_errorFps(errorFps) {}

    void Start() override;
    virtual void ShowText(const std::string& text) = 0;
    virtual void UpdateLook() = 0;

    int m_errorFps;
    Color m_errorColour = Colors::RED;

private:
    void Update() override;

    std::string m_displayText = "{0}";
    int m_fpsAccumulator = 0;
    double m_fpsNextPeriod = 0.0;
    int m_currentFps = 0;
};

/// The frame rate on a label, `m_text` or the one on its own object, in one of three colours.
class FPSCounterRichText : public BaseFPSCounter {
public:
    FPSCounterRichText() : BaseFPSCounter(50) {}
    void Describe(Engine::Fields& fields) override;

    bool IsVisible() const { return m_isVisible; }
    void SetIsVisible(bool isVisible) { m_isVisible = isVisible; }
    /// Also switches the label.
    void ToggleVisible(bool flag);

private:
    void ShowText(const std::string& text) override;
    void UpdateLook() override;
    Engine::Label& Text() const;

    Ref<Engine::Label> m_text;
    Color m_normalColour = Colors::WHITE;
    int m_warnFps = 59;
    Color m_warnColour{1.0f, 0.92156863f, 0.015686275f};
    bool m_isVisible = false;
};

/// A counter that, with `m_isShowErrorText`, changes to a large red look while the rate falls short of a target of 60.
class BaseAlertingFPSCounter : public BaseFPSCounter {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    BaseAlertingFPSCounter() : BaseFPSCounter(55) {}

    void Start() override;
    /// At the first run.
    virtual void Setup() {}
    virtual void SetFPSText(const std::string& /*text*/) {}
    virtual void ResetNormal();
    virtual void ChangeToError();
    virtual void SetLook(Color colour, float fontSize) = 0;

    /// The size of the normal look: the text's own, unless the scene sets one.
    float m_startFontSize = 0.0f;

private:
    void UpdateLook() override;

    float m_errorFontSize = 50.0f;
    bool m_isShowErrorText = false;
    bool m_isError = false;
};

/// The alerting counter on a label: `m_text`, or the one on its own object.
class FPSCounterUIText : public BaseAlertingFPSCounter {
public:
    void Describe(Engine::Fields& fields) override;

    bool IsVisible() const { return m_isVisible; }
    void SetIsVisible(bool isVisible) { m_isVisible = isVisible; }
    /// Also switches the label.
    void ToggleVisible(bool flag);

private:
    void Start() override;
    void ShowText(const std::string& text) override;
    void SetLook(Color colour, float fontSize) override;
    Engine::Label& Text() const;

    Ref<Engine::Label> m_text;
    bool m_isVisible = false;
};

/// The alerting counter on a text in the world. In its error look it also moves to `m_errorPosition`.
class FPSCounter3DText : public BaseAlertingFPSCounter {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    void ResetNormal() override;
    void ChangeToError() override;

private:
    void Start() override;
    void ShowText(const std::string& text) override;
    void SetLook(Color colour, float fontSize) override;

    Ref<Engine::WorldLabel> m_text;
    Vector3 m_errorPosition{0.0f};
    Vector3 m_startPos{0.0f};
};

} // namespace Halvern
