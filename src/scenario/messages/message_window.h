#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/timer.h"
#include "scenario/messages/message_window_data.h"
#include "scenario/messages/message_window_skin.h"
#include "scenario/messages/message_window_text.h"
#include "scenario/messages/message_window_wait_icon.h"
#include "scenario/messages/message_window_wave.h"

namespace Halvern {

class MessageWindowController;

/// One floating message window: its parts, its look for each speaker, its typing sound and its two effects. Where it
/// stands and how it fades is up to the `MessageWindowData` on the same object.
///
/// The pool makes it, and keeps the component enabled while the window is in use.
class MessageWindow : public Engine::Component {
public:
    /// Of the pass-through effect, in seconds.
    static constexpr float MAX_TIME_THROUGH_EFFECT = 1.0f;

    /// The speakers that have sprites of their own. `BASE` has none.
    ENGINE_NESTED_ENUM(MessageWindowType, ISHMORE, FENNICK, ONDRY, HARRODE, MOB, DELPHY, GALLOWAY, BELCOT, JOLVY,
                       AVERIN, EDRAVINE, BASE);

    struct WindowSprites {
        std::shared_ptr<Engine::Sprite> namePlate;
        /// One for each triangle image.
        std::vector<std::shared_ptr<Engine::Sprite>> triangles;

        void Describe(Engine::Fields& fields) { fields("namePlate", namePlate)("triangles", triangles); }
    };

    /// The first type whose name is a part of a character id's name, else `BASE`.
    static MessageWindowType TypeForName(std::string_view charaName);

    void Describe(Engine::Fields& fields) override;

    void SetController(Ref<MessageWindowController> controller) { _parent = std::move(controller); }
    MessageWindowController& Controller() const { return *_parent; }
    MessageWindowData& Data() const { return *data; }
    MessageWindowText& MessageText() const { return *messageText; }
    bool IsSkipMode() const;

    bool IsPlayingFadeIn() const { return data->IsPlayingFadeIn(); }
    bool IsIdling() const { return data->IsIdling(); }
    bool IsPlayingHide() const { return data->IsPlayingHide(); }
    void StartHide() { data->StartHide(); }

    // Look

    bool IsVisible() const { return _isVisible; }
    void SetVisible(bool flag);
    void InstantActivate() { SetVisible(true); }
    /// Takes the window's own alpha. One that is next to nothing hides the contents.
    void SetMessageAlpga(float alpha);
    /// Shows the name plate and the triangles of the line's speaker.
    void ChangeMessageWindow(const CommandText& line);
    /// A monologue has neither name nor skin.
    void ToggleMonorogue(bool flag);
    void SetSkinColor(const Color& color) { skin->SetSkinColor(color); }
    void ToggleWaitingIcon(bool flag);

    // Text

    void SetMessageText(std::string text);
    void SetNameText(std::string text) { nameText->SetText(std::move(text)); }
    void SetTextSpeed(int speed) { messageText->SetTextSpeed(speed); }
    void SetLineLength(float numByJp) { messageText->SetLineLength(numByJp); }
    void SetLineLengthDiff(float diffByJp) { messageText->SetLineLengthDiff(diffByJp); }
    void StartTextFade(float delay) { messageText->StartFade(delay); }
    void InstantShow() { messageText->SetTextVisible(true); }
    bool IsTextAllVisible() const { return messageText->IsAllVisible(); }

    // Effects. They end when the window is freed.

    bool IsShake() const { return !_shakeTimer.IsTimeUp(); }
    void StartShake(float time);
    /// Shakes once the window has faded in.
    void StartShakeOnFade(float time);
    /// A short glitch, as if something had passed through the window.
    void StartThroughEffect();

private:
    void OnEnable() override { RefreshContents(); }
    void OnDisable() override;
    void Start() override;
    void Update() override;

    void RefreshContents() { contentsTransform->SetActive(_isVisible && IsEnabled()); }
    const WindowSprites* SpritesFor(const CommandText& line) const;
    bool TypesWithSound() const;
    void OnStartMessageShowing();
    void OnEndMessageShowing();
    void UpdateWaves();

    Routine ShakeRoutine(float time);
    void ProcessLegacyShake(float delta);
    void ProcessThroughShake();
    void EndThroughEffect();
    void PoseContents(const Vector3& position, const Vector3& scale = Vector3(1));

    Ref<MessageWindowData> data;
    /// All that is seen. The effects move and scale it.
    Ref<GameObject> contentsTransform;
    Ref<MessageWindowText> messageText;
    Ref<MessageWindowText> nameText;
    Ref<MessageWindowWaitIcon> waitIcon;
    std::vector<Ref<MessageWindowWave>> waves;
    Ref<MessageWindowSkin> skin;
    std::map<MessageWindowType, WindowSprites> windowSprites;
    Ref<Engine::UIImage> namePlateImage;
    std::vector<Ref<Engine::UIImage>> triangleImages;

    Ref<MessageWindowController> _parent;
    bool _isVisible = true;
    bool _isMonorogue = false;

    Timer _shakeTimer;
    RoutineHandle m_pendingShake;
    bool _isThroughEffect = false;
    double _timeSinceThrough = 0;
    Engine::Deadline m_nextThroughJolt;
    /// Multiplies the window's alpha.
    float m_throughAlpha = 1;
};

} // namespace Halvern
