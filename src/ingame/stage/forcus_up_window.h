#pragma once

#include <optional>

#include "core/app/dither_fade.h"
#include "data/definitions/game_define.h"
#include "engine/flow/tween.h"
#include "foundation/updateable_component.h"

namespace Halvern {

/// A picture that stands in the scene and faces the player. It lives on a quad, and can be used from its first run on.
///
/// A window is free as soon as it starts to close, and an opening takes over from whatever it is doing.
class ForcusUpWindow : public UpdateableComponent {
public:
    /// With any other kind a window opens and closes at once.
    ENGINE_NESTED_ENUM(FadeType, Popup, Dither, Move);
    using Picture = std::shared_ptr<Engine::Texture>;
    using EndAction = std::function<void()>;

    struct Transition {
        FadeType kind = FadeType::Popup;
        float seconds = 0.0f;
        /// Of a `Move`.
        Engine::Ease ease = Engine::DEFAULT_EASE;
    };

    void Describe(Engine::Fields& fields) override;
    void OnUpdate(float delta) override { Dither().Update(delta); }

    void OpenWorldPoint(Picture texture, const Transition& transition, int id, const Vector3& position,
                        const Vector3& scale, EndAction onEnd = {});
    /// Stands `distance` from the player towards `target`, moved by `offset` along the world's axes. A `Move` flies in
    /// from the target.
    void Open(Picture texture, const Transition& transition, int id, const Vector3& target, float distance,
              const Vector3& offset, const Vector3& scale, EndAction onEnd = {});
    /// The two steps of an opening that leaves the window where it stands.
    void OnOpen(Picture texture, const Vector3& target, int id);
    void OpenDither(const Vector3& scale, float duration, EndAction onEnd = {});
    /// Does nothing unless it is open. A closing that takes no time does not call back.
    void Close(const Transition& transition, EndAction onEnd = {});
    /// Dithers out and in again; each half lasts `fadeSeconds`.
    void ChangeTexture(Picture texture, float fadeSeconds);

    void SetVisible(bool isVisible) { Object().SetActive(isVisible); }
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    void SetScale(const Vector3& scale) { Object().SetLocalScale(scale * m_defaultScale); }
    /// Closed, and back at its parent's place.
    void ResetSetting();
    void ClearTexture() { SetSprite(nullptr); }
    /// Shows a picture and changes nothing else, also before the first run.
    void SetSprite(Picture texture);

    /// -1 while it is free.
    int ID() const { return m_id; }
    void SetID(int id) { m_id = id; }
    bool HasID() const { return m_id != GameDefine::INVALID_VALUE; }
    /// While it opens.
    bool IsBusy() const { return m_isBusy; }
    Ref<GameObject> MyTransform() const { return Object(); }

private:
    void Initialize() override;

    DitherFade& Dither() { return m_ditherFade.value(); }
    void PlaceFacingPlayer(const Vector3& position);
    void PlayOpening(const Transition& transition, const Vector3& scale, EndAction onEnd);
    const Engine::Tween& ScaleTo(const Vector3& localScale, float seconds, Engine::Ease ease);
    const Engine::Tween& MoveTo(const Vector3& position, float seconds, Engine::Ease ease);
    void StopAnimations();
    void OnClosed();

    bool m_isDisableOnStart = true;
    bool m_isResetLocalOnStart = true;
    /// Of a `Popup`.
    Engine::Ease m_easeType = Engine::Ease::OutBounce;
    /// Multiplies every scale that is asked for.
    Vector3 m_defaultScale{1.0f};

    int m_id = GameDefine::INVALID_VALUE;
    bool m_isBusy = false;
    bool m_isOpen = false;
    /// Where it came from, and flies back to.
    Vector3 m_target{0.0f};
    std::optional<DitherFade> m_ditherFade;
    Engine::Tween m_scaleTween;
    Engine::Tween m_moveTween;
};

} // namespace Halvern
