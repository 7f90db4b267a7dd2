#pragma once

#include <memory>

#include "engine/audio/voice.h"
#include "engine/flow/subject.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/video/video_clip.h"

namespace Engine {

class PictureDecoder;

/// Plays a video: the pictures on a texture, the sound through the mixer, both by the audio clock. If it has a screen,
/// it shows the texture there, one unit high. Disabling it stops it. A player without a clip ends as soon as it plays,
/// and a frame that cannot be decoded leaves the picture standing.
class VideoPlayer : public Component {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override;

    /// Opens the video in the background. Does nothing when that is done or under way.
    void Prepare();
    bool IsPrepared() const { return m_isPrepared; }
    Stream<> OnPrepareCompleted() const { return m_prepareCompleted; }

    /// Plays on from the current frame, or from the start after the end; prepares first if need be.
    void Play();
    void Pause();
    /// Pauses and rewinds.
    void Stop();
    /// True from the call of `Play`, also while it still prepares.
    bool IsPlaying() const { return m_isPlaying; }
    /// Fires when playing reaches the end. The picture stays as it is.
    Stream<> OnEndReached() const { return m_endReached; }

    int FrameCount() const { return m_clip ? m_clip->FrameCount() : 0; }
    int Frame() const { return m_frame; }
    /// Moving to `FrameCount()` or beyond ends the video inside the call.
    void SetFrame(int frame);

    void SetVolume(float volume);
    /// Null until prepared.
    const std::shared_ptr<Texture>& Picture() const { return m_picture; }

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    void Update() override;

    void FinishPreparing(std::shared_ptr<PictureDecoder> decoder);
    void RunFromCurrentFrame();
    void Show(int frame);
    void End();

    std::shared_ptr<VideoClip> m_clip;
    Ref<SpriteRenderer> m_screen;
    float m_volume = 1.0f;
    bool m_playOnEnable = false;

    Subject<> m_prepareCompleted;
    Subject<> m_endReached;
    Subscription m_preparing;
    std::shared_ptr<PictureDecoder> m_decoder;
    std::shared_ptr<Texture> m_picture;
    std::shared_ptr<Voice> m_voice;
    /// When on the audio clock the first frame was, or would have been, shown.
    double m_startTime = 0.0;
    int m_frame = 0;
    bool m_isPrepared = false;
    bool m_isPlaying = false;
};

} // namespace Engine
