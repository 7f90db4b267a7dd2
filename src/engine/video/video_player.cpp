/*
 * Plays a film by the audio clock: RunFromCurrentFrame turns the current frame into a start time,
 * and Update turns the time since then back into a frame. The film is opened in the background, so
 * Play may come before there is a decoder; FinishPreparing then starts the clock. A jump to
 * another frame must be followed by RunFromCurrentFrame, or the next Update would count from the
 * old start time.
 */
#include "engine/video/video_player.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"
#include "engine/video/track_decoder.h"

namespace Engine {

ENGINE_COMPONENT(VideoPlayer);

VideoPlayer::VideoPlayer() = default;

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Describe(Fields& fields) {
    fields("m_clip", m_clip)("m_screen", m_screen)("m_volume", m_volume)("m_playOnEnable", m_playOnEnable);
}

void VideoPlayer::DescribeActions(Actions& actions) {
    actions("Play", &VideoPlayer::Play)("Pause", &VideoPlayer::Pause)("Stop", &VideoPlayer::Stop);
}

void VideoPlayer::Prepare() {
    if (m_isPrepared || m_preparing) {
        return;
    }
    // The task holds its own pointer to the clip and touches nothing of the player. It decodes
    // frame 0 too, so that FinishPreparing has a picture to copy.
    const auto open = [clip = m_clip](AssetStore&) {
        std::shared_ptr<PictureDecoder> decoder;
        if (clip) {
            decoder = std::make_shared<PictureDecoder>(clip->File(), clip->Bytes());
            decoder->AdvanceTo(0);
        }
        return decoder;
    };
    m_preparing = Assets::InBackground(open).Subscribe(
        *this, [this](const std::shared_ptr<PictureDecoder>& decoder) { FinishPreparing(decoder); });
}

void VideoPlayer::Play() {
    if (m_isPlaying || !IsActiveAndEnabled()) {
        return;
    }
    m_isPlaying = true;
    if (m_frame >= FrameCount()) {
        m_frame = 0;
    }
    Prepare();
    RunFromCurrentFrame();
}

void VideoPlayer::Pause() {
    m_isPlaying = false;
    m_voice = nullptr;
}

void VideoPlayer::Stop() {
    Pause();
    m_frame = 0;
}

void VideoPlayer::SetFrame(int frame) {
    if (frame >= FrameCount()) {
        End();
        return;
    }
    Show(std::max(frame, 0));
    RunFromCurrentFrame();
}

void VideoPlayer::SetVolume(float volume) {
    m_volume = volume;
    if (m_voice) {
        m_voice->volume = volume;
    }
}

void VideoPlayer::OnEnable() {
    if (m_playOnEnable) {
        Play();
    }
}

void VideoPlayer::Update() {
    if (!m_isPlaying || !m_isPrepared) {
        return;
    }
    // With a start time of 8 s and 30 frames a second, a clock at 10.5 s gives frame 75. Without a
    // decoder the frame count stands in, which ends the video at once.
    const double frame = m_decoder ? (Audio::Time() - m_startTime) * m_clip->FrameRate() : FrameCount();
    if (frame >= FrameCount()) {
        End();
    } else {
        // Rounding after a resume can land just under m_frame, and truncation would then step back
        // a frame, for which Show has to reopen the film.
        Show(std::max(static_cast<int>(frame), m_frame));
    }
}

void VideoPlayer::FinishPreparing(std::shared_ptr<PictureDecoder> decoder) {
    m_decoder = std::move(decoder);
    m_isPrepared = true;
    if (m_decoder) {
        m_picture = std::make_shared<Texture>(Image(m_clip->Width(), m_clip->Height()));
        m_decoder->CopyTo(m_picture->EditPixels());
        if (m_screen) {
            const Sprite::Layout oneUnitHigh{.pixelsPerUnit = static_cast<float>(m_clip->Height())};
            m_screen->SetSprite(std::make_shared<Sprite>(m_picture, oneUnitHigh));
        }
    }
    // The clock starts only here, so the time spent on preparing skips no frames.
    RunFromCurrentFrame();
    m_prepareCompleted.Emit();
}

void VideoPlayer::RunFromCurrentFrame() {
    if (!m_isPlaying || !m_decoder) {
        return;
    }
    const double secondsIn = m_frame / m_clip->FrameRate();
    // Frame 60 at 30 frames a second is 2 s in, so the start lies 2 s before now.
    m_startTime = Audio::Time() - secondsIn;
    if (const std::shared_ptr<AudioClip>& sound = m_clip->Sound()) {
        const int firstSample = std::min(static_cast<int>(secondsIn * sound->Frequency()), sound->Samples());
        Mixer& mixer = Service<Mixer>();
        m_voice = mixer.Play(
            {.clip = sound, .firstSample = firstSample, .softStart = true, .start = mixer.Now(), .volume = m_volume});
    }
}

void VideoPlayer::Show(int frame) {
    m_frame = frame;
    if (!m_decoder || frame == m_decoder->Frame()) {
        return;
    }
    if (frame < m_decoder->Frame()) {
        m_decoder = std::make_shared<PictureDecoder>(m_clip->File(), m_clip->Bytes());
    }
    if (m_decoder->AdvanceTo(frame)) {
        m_decoder->CopyTo(m_picture->EditPixels());
    }
}

void VideoPlayer::End() {
    Pause();
    m_frame = FrameCount();
    // Comes last, so that a listener may call Play, which finds m_frame at the end and rewinds.
    m_endReached.Emit();
}

} // namespace Engine
