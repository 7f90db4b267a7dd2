#pragma once

#include "foundation/engine_types.h"

namespace Engine {
class WorldLabel;
}

namespace Halvern {

class TitleAudioComponent;

/// The simple title, without a menu: it fades in, waits for a press, fades out and starts one scenario.
class Title : public Engine::Component {
public:
    ENGINE_NESTED_ENUM(States, Initalize, FadeIn, Play, FadeOut, End);

    void Describe(Engine::Fields& fields) override;

private:
    void Start() override;
    void Update() override;

    void FadeIn();
    void OnFadeInEnd() { m_state = States::Play; }
    void WaitForPress();
    void FadeOut();
    void OnFadeOutEnd() const;

    Ref<TitleAudioComponent> _audioComponent;
    int m_scenarioToLoad = 0;
    /// In seconds.
    float m_fadeoutDuration = 2.25f;
    Ref<Engine::WorldLabel> m_subtitleText;
    std::string m_subtitleJp;
    /// For every other language.
    std::string m_subtitleEg;

    States m_state = States::Initalize;
};

} // namespace Halvern
