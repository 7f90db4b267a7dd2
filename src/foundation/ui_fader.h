#pragma once

#include "foundation/fader.h"

namespace Engine {
class Graphic;
}

namespace Halvern {

/// Fades one UI graphic: `m_graphic`, or else the one on its own object. It switches the graphic on and off, never the
/// object. Every fade switches it on.
class UIFader : public IFader {
public:
    void Describe(Engine::Fields& fields) override;

    bool IsFadeVisible() const override;
    /// How much of what is behind it the fader hides now, from 0 to 1.
    float Coverage() const;
    /// The graphic is on exactly when the colour is not transparent.
    void SetColour(Color colour) override;
    void SetActive(bool isActive) override;

    Color StartColour() const { return m_startColour; }
    Color EndColour() const { return m_targetColour; }
    /// Stores both colours and shows the first.
    void ResetColour(Color start, Color end);

protected:
    void OnInitialize() override;
    void OnFade() override;
    void OnFadeEnd() override;
    void UpdateColour() override;

private:
    Ref<Engine::Graphic> Graphic() const;

    Ref<Engine::Graphic> m_graphic;
};

} // namespace Halvern
