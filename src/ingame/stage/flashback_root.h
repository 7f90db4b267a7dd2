#pragma once

#include "engine/render/environment.h"
#include "engine/render/renderer.h"
#include "ingame/stage/forcus_up_window.h"
#include "ingame/stage/preloaded_assets.h"

namespace Halvern {

class AdvChara;

/// Presents a flashback: black fog closes in on the player, the characters on stage vanish, voices sound remembered and
/// a picture may stand in front. It lives in the in-game scenes. A picture that is not loaded is logged, and the window
/// is then blank.
class FlashbackRoot : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void LoadAllTextures(const std::vector<int>& ids) { m_textures.LoadAll(ids); }
    bool IsLoading() const { return m_textures.IsLoading(); }
    /// Lets go of the pictures.
    void Clear();

    /// Picture -1 is none. The fog closes in until it is solid at `endDistance`.
    void Play(const GameObject& playerRoot, int pictureID, float endDistance);
    void ChangeSprite(int pictureID);
    /// Lifts the fog, and brings back those who were on stage at the start.
    void Close();
    /// The same at once, for use behind a black screen. Nothing outside a flashback.
    void CutShort();
    /// Ends a flashback at once, and clears. The characters stay hidden.
    void OnScenarioEnd();

    bool IsBusy() const { return IsLoading() || m_isFading || m_imageWindow->IsBusy(); }
    bool IsPlaying() const { return m_isPlaying; }
    bool IsFading() const { return m_isFading; }
    bool HasImage() const { return m_hasImage; }

    /// Where the voices of a flashback come from.
    Ref<GameObject> Window() const { return m_imageWindow->MyTransform(); }
    Ref<GameObject> Transform() const { return Object(); }
    void SetActive(bool isActive) { Object().SetActive(isActive); }

private:
    void Start() override;

    ForcusUpWindow::Picture FindTexture(int id) const;
    void HideCharacters();
    void BringCharactersBack() const;
    void RaiseFog();
    void MoveFogEnd(float distance, float seconds, std::function<void()> onEnd);
    void SetFogEnd(float distance) const;
    void RestoreStageFog();
    void OnFogClosed(int pictureID);
    void OnEnd();

    Ref<ForcusUpWindow> m_imageWindow;
    /// Fog spares the sky, so a sphere around the player takes on its colour as the fog closes in.
    Ref<Engine::Renderer> m_skyShroud;
    // In seconds.
    float m_imageFadeDuration = 0.15f;
    float m_fogFadeDuration = 1.0f;
    float m_fogEndFadeDuration = 3.0f;
    float m_fogStartDistance = 0.0f;
    /// From where the fog closes in, and out to where it opens.
    float m_fogEndDistance = 1000.0f;
    float m_fogDistanceOnEnd = 40000.0f;
    Color m_fogColour = Colors::BLACK;

    Vector3 m_imageScale{1.0f};
    PreloadedAssets<Engine::Texture> m_textures{EVENT_PICTURE_ADDRESS,
                                                "フラッシュバック画像の読み込みに失敗しました!!"};
    std::vector<Ref<AdvChara>> m_enabledCharas;
    Engine::Tween m_fogTween;
    /// The stage whose own fog has been set aside, and that fog.
    Ref<Engine::Scene> m_foggedStage;
    Engine::Fog m_stageFog;
    bool m_isFading = false;
    bool m_isPlaying = false;
    bool m_hasImage = false;
};

/// Shows a picture on the renderer of its object.
class FlashbackImage : public Engine::Component {
public:
    void SetSprite(std::shared_ptr<Engine::Texture> texture) const;
    void Clear() const { SetSprite(nullptr); }
};

} // namespace Halvern
