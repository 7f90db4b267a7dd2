#pragma once

#include "data/definitions/game_flags.h"
#include "data/definitions/scene_define.h"
#include "foundation/engine_types.h"

namespace Engine {
class AudioClip;
class Sprite;
} // namespace Engine

namespace Halvern {

class TitleAudioComponent;

/// Chooses the title's background by the story flags, adds that scene, starts its music, and takes the scene away again
/// with the title. Without a matching row the title has no background.
class TitleBackgroundLoader : public Engine::Component {
public:
    struct TitleBackParam {
        void Describe(Engine::Fields& fields);

        /// The row matches while this flag has this value.
        GameFlags TargetFlag{};
        bool FlagEquals = false;
        SceneDefine SceneToLoad = SceneDefine::aTitleBack;
        /// Optional.
        std::shared_ptr<Engine::AudioClip> TitleBGM;
        std::shared_ptr<Engine::Sprite> LogoSprite;
        bool IsSpoiler = false;
    };
    using Choice = std::optional<TitleBackParam>;

    void Describe(Engine::Fields& fields) override { fields("_audio", _audio)("_backgrounds", _backgrounds); }

    void StartTitleBackLoad();
    /// Emits the chosen row once its scene is there, also to those who subscribe later.
    Stream<Choice> OnLoadedBackground() const { return _subjectLoadedBackground; }
    void PlayTitleBGM(const std::shared_ptr<Engine::AudioClip>& clip) const;

private:
    void Start() override;

    void UnloadBackground();

    Ref<TitleAudioComponent> _audio;
    /// Of those that match, the last is chosen.
    std::vector<TitleBackParam> _backgrounds;

    Choice _targetParam;
    /// From the request on, so that a title which is left at once leaves no scene behind.
    bool _backgroundLoaded = false;
    Subscription m_load;
    OneShotSubject<Choice> _subjectLoadedBackground;
};

/// The root of a background scene. That scene is never the active one, so this hands its clear colour, its fog and the
/// light of the set under it to the title.
class TitleBackground : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Start() override;

    void ApplyBackgroundParameters() const;

    Color _clearColor = Colors::WHITE;
    bool _enableFog = false;
    Color _fogColor = Colors::WHITE;
    float _fogStart = 0;
    float _fogEnd = 0;
};

} // namespace Halvern
