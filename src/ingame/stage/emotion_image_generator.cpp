/*
 * Shows emotion bubbles from a fixed pool. The generator finds the head of a character or figure,
 * checks the kind against its table and opens the next bubble in line. That bubble then runs by
 * itself: it stretches to full height, fades out, and switches its object off until its turn comes
 * round again.
 */
#include "ingame/stage/emotion_image_generator.h"

#include "characters/characters_manager.h"
#include "characters/memory/memory_mode_manager.h"
#include "engine/render/sprite_renderer.h"
#include "ingame/stage/main_position.h"
#include "scenario/engine/scenario_exceptions.h"

namespace Halvern {
namespace {

void WarnOfMissing(CharaID id) {
    Log::Warning("REALLY OOPS by Emotions: Chara was NOT found! id = {0}", id);
}

} // namespace

ENGINE_COMPONENT(EmotionImage);
ENGINE_COMPONENT(EmotionImageGenerator);

void EmotionImage::Describe(Engine::Fields& fields) {
    fields("m_scaleEaseType", m_scaleEaseType)("m_fadeOutDuration", m_fadeOutDuration);
}

void EmotionImage::Setup(float popSeconds, float monoScale) {
    // The scale must be read before the first Open, which flattens the object; read during a pop,
    // it would be taken for the full size.
    m_fullScale = Object().LocalScale();
    m_popSeconds = popSeconds;
    m_monoScale = monoScale;
}

void EmotionImage::Open(const GameObject& attachTarget, const EmotionImageData& data, const Vector3& offset,
                        bool isMono, const GameObject& lookAt) {
    GetComponent<Engine::SpriteRenderer>()->SetSprite(isMono ? data.SpriteMono : data.Sprite);
    // A bubble used before ended its fade at alpha 0.
    SetAlpha(1.0f);

    const Vector3 full = m_fullScale * (isMono ? m_monoScale : 1.0f);
    // The pop starts with no height and grows along y only, since x and z already have their final
    // values.
    const Vector3 flat{full.x, 0.0f, full.z};
    // A larger monochrome bubble is raised by what it gains in height. With a full height of 1 and
    // a mono scale of 2.083 that is 1.083, so a data offset of 1.5 becomes 2.583. A coloured
    // bubble gains 0.
    const float extraHeight = full.y - m_fullScale.y;
    const Vector3 shift = offset + Vector3(data.Offset.x, data.Offset.y + extraHeight, 0.0f);
    GameObject& bubble = Object();
    bubble.SetActive(true);
    bubble.SetLocalScale(flat);
    // The rotation has to be set before the position, because TransformDirection turns the shift
    // by it.
    bubble.SetRotation(lookAt.Rotation());
    bubble.SetPosition(attachTarget.Position() + bubble.TransformDirection(shift));

    // The bubble may be taken again while it still pops or fades; an old fade left running would
    // hide it in the middle of the new showing.
    m_tween.Dispose();
    m_tween = Engine::StartTween(*this, flat, full, m_popSeconds,
                                 [this](const Vector3& scale) { Object().SetLocalScale(scale); });
    m_tween.SetEase(m_scaleEaseType).OnComplete([this] { StartFadeOut(); });
}

void EmotionImage::StartFadeOut() {
    m_tween.Dispose();
    m_tween = Engine::StartTween(*this, 1.0f, 0.0f, m_fadeOutDuration, [this](float alpha) { SetAlpha(alpha); });
    m_tween.OnComplete([this] { Object().SetActive(false); });
}

void EmotionImage::SetAlpha(float alpha) const {
    Engine::SpriteRenderer& sprite = *GetComponent<Engine::SpriteRenderer>();
    sprite.SetColor(sprite.GetColor().WithAlpha(alpha));
}

void EmotionImageGenerator::Describe(Engine::Fields& fields) {
    fields("m_dataList", m_dataList)("m_emotionDuration", m_emotionDuration)("m_emotionMonoScale", m_emotionMonoScale);
}

void EmotionImageGenerator::Awake() {
    // Gathered in Awake, ahead of the bubbles' own Start, which switches their objects off.
    m_emotions = Object().GetComponentsInChildren<EmotionImage>();
    for (const Ref<EmotionImage>& bubble : m_emotions) {
        bubble->Setup(m_emotionDuration, m_emotionMonoScale);
    }
    m_emotionListPos.SetCount(static_cast<int>(m_emotions.size()));
    m_emotionListPos.SetHeight(1);
}

void EmotionImageGenerator::Generate(EmotionImage::Types type, CharaID charaID, const Vector3& offset) {
    if (const Ref<AdvChara> chara = CharactersManager::Instance()->GetChara(charaID)) {
        Generate(type, *chara->Head(), offset, false);
    } else {
        WarnOfMissing(charaID);
    }
}

void EmotionImageGenerator::GenerateMono(const MemoryModeManager& manager, EmotionImage::Types type, CharaID charaID,
                                         const Vector3& offset) {
    if (const Ref<AdvMemoryChara> figure = manager.FindCharaType(charaID)) {
        Generate(type, *figure->Head(), offset, true);
    } else {
        WarnOfMissing(charaID);
    }
}

void EmotionImageGenerator::Generate(EmotionImage::Types type, const GameObject& head, const Vector3& offset,
                                     bool isMono) {
    const int index = Engine::ToInt(type);
    if (index < 0 || index >= std::ssize(m_dataList)) {
        Log::Error("There is no emotion {0}.", index);
        throw CommandFailedException();
    }
    // At least one bubble is needed among the children, since at() throws on an empty list.
    EmotionImage& bubble = *m_emotions.at(m_emotionListPos.Index());
    bubble.Open(head, m_dataList[index], offset, isMono, *MainPosition::MainTransform());
    // The turn passes only after a bubble has opened, so a request refused above uses none up.
    m_emotionListPos.Next(1, true);
}

} // namespace Halvern
