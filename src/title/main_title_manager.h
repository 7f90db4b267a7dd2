#pragma once

#include "data/definitions/scene_define.h"
#include "foundation/singleton_component.h"
#include "title/title_audio_component.h"

namespace Engine {
class SpriteRenderer;
}

namespace Halvern {

class TitleBackgroundLoader;
class TitleMenuController;
class UIFader;

/// Runs the title scene, in which it lives: fades it in once its background is there, and owns every way out of it.
class MainTitleManager : public SingletonComponent<MainTitleManager> {
public:
    void Describe(Engine::Fields& fields) override;
    void DescribeActions(Engine::Actions& actions) override;

    const Ref<TitleAudioComponent>& AudioComponent() const { return _audioComponent; }
    static UIFader& Fader();

    /// Each makes the menu inert, fades picture and music out, and leaves when the screen is black.
    void ReserveNewGame();
    void ReserveContinueGame();
    void ReserveSqidGame(int sqid);
    void ReserveLoadGame(int fileId);
    void ReserveBonusScene(SceneDefine scene);
    void ReserveGallery();
    void ReserveEndGame();
    /// Comes back to a fresh title.
    void ReserveReload();

    void PlaySound(TitleAudioComponent::ClipName clipname) const { _audioComponent->PlaySound(clipname); }
    /// For scene controls: these open the in-game menu at a panel.
    void OpenLoadMenu();
    void OpenConfigMenu();

private:
    void Start() override;
    void ShutdownOnDestroy() override;

    void TitleInitialize();
    void MakeSubscribe();
    void TitleInitializeDelay();
    void OnMenuToggled(bool isOpen);
    void Leave(std::function<void()> handOver);
    void OnBeforeEndMenu();
    static void QuitGame();

    Ref<TitleMenuController> _menuManager;
    Ref<TitleAudioComponent> _audioComponent;
    Ref<TitleBackgroundLoader> _background;
    Ref<Engine::SpriteRenderer> _logoSprite;
    // In seconds.
    float _fadeInTime = 0.5f;
    float _fadeOutTime = 2.25f;
    float _bgmFadeTime = 1.5f;
};

} // namespace Halvern
