/*
 * Gets a video ready while its cut-scene waits to start, and keeps the two in step. If the
 * timeline starts first, a pause request holds it until preparation completes. FollowTimeline then
 * passes the director's pauses, resumptions and stops on to the player.
 */
#include "scenario/cutscene/video_preloader.h"

#include "engine/animation/director.h"
#include "engine/video/video_player.h"
#include "scenario/cutscene/adv_cut_scene.h"

namespace Halvern {

ENGINE_COMPONENT(VideoPreloader);

void VideoPreloader::Describe(Engine::Fields& fields) {
    fields("_cutScene", _cutScene)("_videoPlayer", _videoPlayer);
}

void VideoPreloader::Start() {
    StartPrepareVideo();
    _cutScene->StartTimelineObservable().Subscribe(*this, [this] { OnStartTimeline(); });
    FollowTimeline();
}

void VideoPreloader::StartPrepareVideo() const {
    _videoPlayer->Prepare();
}

void VideoPreloader::OnStartTimeline() {
    if (_videoPlayer->IsPrepared()) {
        Log::Info("No Waiting: Opening Video is Prepared");
        return;
    }
    _cutScene->AddPauseRequest(*this);
    _videoPlayer->OnPrepareCompleted().First().Subscribe(*this, [this] { OnEndPrepareVideo(); });
    Log::Info("Paused: Opening Video is Preparing");
}

void VideoPreloader::OnEndPrepareVideo() {
    // Withdrawn before the result is looked at, so that a video without a picture does not hold
    // the timeline for good.
    _cutScene->RemovePauseRequest(*this);
    if (_videoPlayer->Picture()) {
        Log::Info("Pause Clear: Opening Video is Prepared");
    } else {
        Log::Error("The video of '{0}' could not be prepared.", Object().Path());
    }
}

void VideoPreloader::FollowTimeline() {
    const Engine::Director& director = *_cutScene->Director();
    director.Paused().Subscribe(*this, [this] {
        // Noted before the pause, which would change the answer. A video that was not yet playing
        // is therefore not started when the timeline resumes.
        m_isVideoHeld = _videoPlayer->IsPlaying();
        _videoPlayer->Pause();
    });
    director.Played().Subscribe(*this, [this] {
        if (std::exchange(m_isVideoHeld, false)) {
            _videoPlayer->Play();
        }
    });
    director.Stopped().Subscribe(*this, [this] {
        // Forgotten here, or the next time the director plays it would resume a video from the
        // stopped run.
        m_isVideoHeld = false;
        _videoPlayer->Stop();
    });
}

} // namespace Halvern
