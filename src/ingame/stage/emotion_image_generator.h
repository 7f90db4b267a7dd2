#pragma once

#include "data/definitions/game_define.h"
#include "engine/flow/tween.h"
#include "engine/render/sprite.h"
#include "foundation/engine_types.h"
#include "foundation/list_position.h"

namespace Halvern {

class MemoryModeManager;

/// How one kind of emotion looks.
struct EmotionImageData {
    void Describe(Engine::Fields& fields) { fields("Sprite", Sprite)("SpriteMono", SpriteMono)("Offset", Offset); }

    std::shared_ptr<Engine::Sprite> Sprite;
    std::shared_ptr<Engine::Sprite> SpriteMono;
    /// Sideways and up from the head; z is not used.
    Vector3 Offset{0.0f, 1.5f, 0.0f};
};

/// One bubble, on a sprite: it pops up over a head and fades away. It is placed once, and follows nothing.
class EmotionImage : public Engine::Component {
public:
    ENGINE_NESTED_ENUM(Types, Angry0, Angry1, Angry2, Ase0, Attention, Doyo, Explanation, Guru, Heart, Impatience,
                       Kirakira, MAgazine, O, Smile, Surprised, Count);

    void Describe(Engine::Fields& fields) override;

    /// Takes the object's present scale as the full size of a coloured bubble.
    void Setup(float popSeconds, float monoScale);
    /// Starts afresh, turned as `lookAt` is. `offset` moves the bubble along its own axes.
    void Open(const GameObject& attachTarget, const EmotionImageData& data, const Vector3& offset, bool isMono,
              const GameObject& lookAt);
    void StartFadeOut();

private:
    void Start() override { Object().SetActive(false); }

    void SetAlpha(float alpha) const;

    Engine::Ease m_scaleEaseType = Engine::Ease::OutBounce;
    float m_fadeOutDuration = 1.0f;

    Vector3 m_fullScale{1.0f};
    float m_popSeconds = 1.0f;
    float m_monoScale = 1.0f;
    /// The pop, and then the fade.
    Engine::Tween m_tween;
};

/// Hands out the bubbles among its children in turn. For a character or figure that is missing it logs a warning and
/// shows nothing; for a kind that its table lacks it throws `CommandFailedException`.
class EmotionImageGenerator : public Engine::Component {
public:
    using Data = EmotionImageData;

    void Describe(Engine::Fields& fields) override;

    /// `offset` moves the bubble along its own axes.
    void Generate(EmotionImage::Types type, CharaID charaID, const Vector3& offset);
    /// The monochrome bubble, over a figure of memory mode.
    void GenerateMono(const MemoryModeManager& manager, EmotionImage::Types type, CharaID charaID,
                      const Vector3& offset);
    void Generate(EmotionImage::Types type, const GameObject& head, const Vector3& offset, bool isMono);

private:
    void Awake() override;

    /// By `EmotionImage::Types`.
    std::vector<Data> m_dataList;
    float m_emotionDuration = 1.0f;
    float m_emotionMonoScale = 2.083f;

    std::vector<Ref<EmotionImage>> m_emotions;
    ListPosition m_emotionListPos;
};

} // namespace Halvern
