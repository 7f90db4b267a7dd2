/*
 * Runs a flashback as a chain of tweens and callbacks. Play hides the characters, sets the stage's
 * fog aside and draws the fog's end inwards; when that tween completes, the root appears and the
 * picture, if any, opens. Close sends the fog out again and finishes in OnEnd, which CutShort and
 * OnScenarioEnd reach directly. The saved fog and the list of hidden characters link the start to
 * the end, and OnEnd lets go of both.
 */
#include "ingame/stage/flashback_root.h"

#include "audio/sound_manager.h"
#include "characters/characters_manager.h"
#include "core/app/master_manager.h"
#include "engine/scene/scenes.h"

namespace Halvern {
namespace {

constexpr float CHARA_FADE_SECONDS = 0.3f;
constexpr int WINDOW_ID = 0;

Engine::Fog& CurrentFog() {
    return Engine::Environment::Current().fog;
}

} // namespace

ENGINE_COMPONENT(FlashbackRoot);
ENGINE_COMPONENT(FlashbackImage);

void FlashbackRoot::Describe(Engine::Fields& fields) {
    fields("m_imageWindow", m_imageWindow)("m_skyShroud", m_skyShroud)("m_imageFadeDuration", m_imageFadeDuration);
    fields("m_fogFadeDuration", m_fogFadeDuration)("m_fogEndFadeDuration", m_fogEndFadeDuration);
    fields("m_fogStartDistance", m_fogStartDistance)("m_fogEndDistance", m_fogEndDistance);
    fields("m_fogDistanceOnEnd", m_fogDistanceOnEnd)("m_fogColour", m_fogColour);
}

void FlashbackRoot::Start() {
    // Taken once, before an opening can change it; each opening of the picture is given this
    // scale.
    m_imageScale = Window()->LocalScale();
    MasterManager::Instance()->OnBeforeStartInGame().Subscribe(*this, [this] {
        if (m_isPlaying || IsLoading()) {
            OnEnd();
        }
    });
}

void FlashbackRoot::Clear() {
    m_imageWindow->ClearTexture();
    m_textures.Clear();
}

void FlashbackRoot::Play(const GameObject& playerRoot, int pictureID, float endDistance) {
    m_hasImage = pictureID != GameDefine::INVALID_VALUE;
    m_isFading = true;
    m_isPlaying = true;
    SoundManager::Voice().SetIsForce2DMode(true);
    HideCharacters();
    // RaiseFog comes first because MoveFogEnd starts its tween from the current fog's end, which
    // has just been set to the far distance.
    RaiseFog();
    MoveFogEnd(endDistance, m_fogFadeDuration, [this, pictureID] { OnFogClosed(pictureID); });
    Object().SetPosition(playerRoot.Position());
    Object().SetRotation(playerRoot.Rotation());
    // The shroud stands apart from the root, which is seen only once the fog has closed, and covers the sky meanwhile.
    m_skyShroud->Object().SetPosition(playerRoot.Position());
}

void FlashbackRoot::ChangeSprite(int pictureID) {
    m_imageWindow->ChangeTexture(FindTexture(pictureID), m_imageFadeDuration);
}

void FlashbackRoot::Close() {
    m_isFading = true;
    m_imageWindow->Close({ForcusUpWindow::FadeType::Dither, m_imageFadeDuration});
    // Must come before OnEnd, which empties the list of characters.
    BringCharactersBack();
    MoveFogEnd(m_fogDistanceOnEnd, m_fogEndFadeDuration, [this] { OnEnd(); });
}

void FlashbackRoot::CutShort() {
    if (m_isPlaying) {
        m_imageWindow->Close({});
        BringCharactersBack();
        OnEnd();
    }
}

void FlashbackRoot::OnScenarioEnd() {
    m_imageWindow->Close({});
    OnEnd();
    Clear();
}

ForcusUpWindow::Picture FlashbackRoot::FindTexture(int id) const {
    return m_textures.FindOrReport(id, "フラッシュバック画像が見つかりませんでした！！");
}

void FlashbackRoot::HideCharacters() {
    m_enabledCharas.clear();
    CharactersManager::Instance()->AddActiveCharaToList(m_enabledCharas);
    for (const Ref<AdvChara>& chara : m_enabledCharas) {
        // The callback holds its own reference, so it does not depend on the list, which may be
        // cleared before the fade is over.
        chara->Model()->StartFade(0.0f, CHARA_FADE_SECONDS, [chara] { chara->Disable(); });
    }
}

void FlashbackRoot::BringCharactersBack() const {
    for (const Ref<AdvChara>& chara : m_enabledCharas) {
        // An entry may have become empty while the flashback ran.
        if (chara) {
            chara->Enable();
            chara->Model()->StartFade(1.0f, CHARA_FADE_SECONDS);
        }
    }
}

void FlashbackRoot::RaiseFog() {
    // Saved once per stage. If Play comes again before the first flashback has ended, saving again
    // would take the flashback's fog for the stage's own.
    if (m_foggedStage != Engine::Scenes::Active()) {
        m_foggedStage = Engine::Scenes::Active();
        m_stageFog = CurrentFog();
    }
    CurrentFog() = {.enabled = true, .color = m_fogColour, .start = m_fogStartDistance, .end = m_fogEndDistance};
}

void FlashbackRoot::MoveFogEnd(float distance, float seconds, std::function<void()> onEnd) {
    m_fogTween.Dispose();
    // Starting from the present end lets Close take over in the middle of closing in without a
    // jump.
    m_fogTween = Engine::StartTween(*this, CurrentFog().end, distance, seconds, [this](float end) { SetFogEnd(end); });
    m_fogTween.OnComplete(std::move(onEnd));
}

void FlashbackRoot::SetFogEnd(float distance) const {
    // The active environment now belongs to another scene, whose fog must be left alone.
    if (m_foggedStage != Engine::Scenes::Active()) {
        return;
    }
    CurrentFog().end = distance;
    const float radius = m_skyShroud->Object().LocalScale().x / 2.0f;
    // Cover grows from 0 at the far distance to 1 where the fog reaches the sphere's surface. With
    // a far distance of 1000 and a sphere of scale 200, the radius is 100, so a fog end of 550
    // gives 0.5. At 0 the shroud is not drawn at all.
    const float cover = Engine::InverseLerp(m_fogEndDistance, radius, distance);
    m_skyShroud->OwnMaterial()->SetColor("_Color", m_fogColour.WithAlpha(cover));
    m_skyShroud->SetEnabled(cover > 0.0f);
}

void FlashbackRoot::RestoreStageFog() {
    m_fogTween.Dispose();
    m_skyShroud->SetEnabled(false);
    // Emptying the member makes a second call harmless and lets the next flashback save afresh.
    // The fog is put back only if its stage is still the active one.
    if (const Ref<Engine::Scene> stage = std::exchange(m_foggedStage, nullptr);
        stage && stage == Engine::Scenes::Active()) {
        CurrentFog() = m_stageFog;
    }
}

void FlashbackRoot::OnFogClosed(int pictureID) {
    SetActive(true);
    if (m_hasImage) {
        m_imageWindow->OnOpen(FindTexture(pictureID), Vector3(0.0f), WINDOW_ID);
        m_imageWindow->OpenDither(m_imageScale, m_imageFadeDuration, [this] { m_isFading = false; });
    } else {
        // Without a picture the fade is over once the fog has closed; with one, it lasts until the
        // dither has finished.
        m_isFading = false;
    }
}

void FlashbackRoot::OnEnd() {
    RestoreStageFog();
    m_isFading = false;
    m_isPlaying = false;
    m_hasImage = false;
    SoundManager::Voice().SetIsForce2DMode(false);
    SetActive(false);
    m_enabledCharas.clear();
}

void FlashbackImage::SetSprite(std::shared_ptr<Engine::Texture> texture) const {
    // A renderer that yields no material is left as it is.
    if (const auto material = GetComponent<Engine::Renderer>()->OwnMaterial()) {
        material->SetMainTexture(std::move(texture));
    }
}

} // namespace Halvern
