/*
 * Plays a track as a chain of parts on a core layer and further layers, with the core's bar count
 * deciding when the next part is chosen, scheduled and made current. SetupTrackInfo and SetupClips
 * prepare a track, PlayBgm starts it, and Update moves the fades and then handles the bars that
 * have begun. Endings go through BeginEnding to FinishEndingTrack, which reports each of them
 * once. Simple music borrows one source of layer 1, so a request made during a track waits in
 * m_pendingSimple until that track has finished.
 */
#include "audio/music/tarvo_player.h"

#include "engine/audio/audio.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"

namespace Halvern::Tarvo {
namespace {

constexpr int _INTRO_FADE_BARS = 4;
constexpr float VOLUME_GLIDE_SECONDS = 0.5f;
/// The sound card mixes on while a frame is computed. Starting this far ahead keeps the first note whole.
constexpr double START_LEAD_SECONDS = 0.05;
/// Keeps counts of bars and units far from overflowing.
constexpr int MAX_TRACK_VALUE = 1000;

} // namespace

ENGINE_COMPONENT(TarvoPlayer);

void TarvoPlayer::Describe(Engine::Fields& fields) {
    fields("m_coreLayer", m_coreLayer)("m_layers", m_layers);
    fields("m_voluemeData", m_voluemeData)("m_revurbLenght", m_revurbLenght);
    fields("m_isConnectSameClip", m_isConnectSameClip)("m_reserveProcessBar", m_reserveProcessBar);
}

void TarvoPlayer::Awake() {
    m_volume.SetCurrentValue(1.0f);
    for (AudioLayer& layer : m_layers) {
        layer.Initialize();
    }
    // Taken after Initialize, and needs at least one additional layer. The pointer stays on this
    // source when the layer swaps its pair.
    m_simpleSource = &m_layers.at(0).CurrentPlayer();
}

// Number 0 is the core and number n is m_layers[n - 1]; a number beyond those throws.
IAudioLayer& TarvoPlayer::Layer(int number) {
    if (number == 0) {
        return m_coreLayer;
    }
    return m_layers.at(number - 1);
}

// std::invoke lets callers pass either a member function of the layer or a lambda.
template <typename Visit>
void TarvoPlayer::ForEachLayer(int count, Visit visit) {
    for (int number = 0; number < count; ++number) {
        std::invoke(visit, Layer(number));
    }
}

template <typename Visit>
void TarvoPlayer::ForEachLayer(Visit visit) {
    ForEachLayer(m_numLayers, visit);
}

int TarvoPlayer::SoundingLayerCount() const {
    // The core counts in every mode. A mode of value 2 on a track with one additional layer is
    // held to that one, giving 2.
    return 1 + std::clamp(Engine::ToInt(m_currentLayer), 0, NumberOfAdditionalLayers());
}

void TarvoPlayer::Clear() {
    // Simple music is released first, so that SilenceLayers has no source to spare.
    StopSimpleBgm(0.0f);
    SilenceLayers();
    ForEachLayer(&IAudioLayer::Clear);
    m_coreLayer.SetEngineEnable(true);
}

bool TarvoPlayer::SetupTrackInfo(const TrackInfo& track) {
    const auto isSane = [](int value) { return value > 0 && value <= MAX_TRACK_VALUE; };
    // A track of parts must be longer than m_revurbLenght, so that the change comes at bar 1 or
    // later. With 10 bars and a length of 2 the next part starts at bar 8, over the last 2 bars of
    // the old one.
    const bool hasLength = track.isSingleClip || (isSane(track.bars) && track.bars > m_revurbLenght);
    if (!isSane(track.bpm) || !isSane(track.beats) || !isSane(track.unitPerBar) || !hasLength || track.layers < 1 ||
        track.layers > 1 + std::ssize(m_layers)) {
        // Returning before the first assignment leaves the settings of the previous track whole.
        return false;
    }
    m_barLength = std::clamp(track.bars, 0, MAX_TRACK_VALUE);
    m_changeClipBar = m_barLength - m_revurbLenght;
    m_numLayers = track.layers;
    m_isSingleClipMode = track.isSingleClip;
    m_coreLayer.SetupSectionSettings(track.bpm, track.beats, track.unitPerBar);
    m_coreLayer.SetupFrequency(track.frequency);
    return true;
}

void TarvoPlayer::SetupClips(int layer, std::vector<AudioClipPtr> parts, const AudioClipPtr& intro,
                             const AudioClipPtr& outro) {
    Layer(layer).SetupPartsClips(std::move(parts));
    Layer(layer).SetupIntroClip(intro);
    Layer(layer).SetupOutroClip(outro);
}

void TarvoPlayer::PlayBgm(Layers layer) {
    if (!m_coreLayer.HasIntro()) {
        return;
    }
    StopSimpleBgm(0.0f);
    m_state = States::Play;
    m_isChangingParts = !m_isSingleClipMode;
    m_nextBar = 0;
    m_isWaitChangeClip = false;
    ForEachLayer([this](IAudioLayer& each) {
        each.SetLoop(m_isSingleClipMode);
        each.SetGain(m_volume.CurrentValue());
    });
    if (m_isChangingParts) {
        // When the first part serves as the intro, 0 marks it as playing, so that the draw can
        // avoid repeating it. After a real intro any part may follow.
        m_nextClipIndex = m_coreLayer.IsFadeIntro() ? 0 : IAudioLayer::INTRO_CLIP_INDEX;
        ChangeNextClip();
    }
    // Comes before the start because it sets m_currentLayer, which decides how many layers begin
    // below, and gives them their levels.
    SetLevels(layer, 0.0f);

    // The clock is read once for all layers; a reading for each would start them slightly apart.
    const double time = Engine::Audio::Time() + START_LEAD_SECONDS;
    const float fade = IsSinglePartTrack() ? GetTimeFromBars(_INTRO_FADE_BARS, false, false) : 0.0f;
    ForEachLayer(SoundingLayerCount(), [time, fade](IAudioLayer& each) { each.PlayIntro(time, fade); });
}

void TarvoPlayer::ChangeLayer(Layers nextLayer) {
    if (!IsPlayingParts() || IsStopped()) {
        return;
    }
    if (m_isSingleClipMode) {
        PlayLayers(nextLayer, GetTimeFromBars(_INTRO_FADE_BARS, false, false));
    } else {
        // Held until the next change of parts; a later request replaces an earlier one.
        m_nextLayer = nextLayer;
    }
}

void TarvoPlayer::SetLevels(Layers layer, float fadeDuration) {
    m_currentLayer = layer;
    m_nextLayer.reset();
    // Starts at 1, so the core's level is not touched here.
    for (int number = 1; number < m_numLayers; ++number) {
        if (number < SoundingLayerCount()) {
            Layer(number).SetVolume(m_voluemeData ? m_voluemeData->VolumeOf(Engine::ToInt(layer), number) : 1.0f,
                                    fadeDuration);
        } else {
            Layer(number).StopWithFade(fadeDuration);
        }
    }
}

void TarvoPlayer::PlayLayers(Layers layer, float fadeDuration) {
    SetLevels(layer, fadeDuration);
    for (int number = 1; number < SoundingLayerCount(); ++number) {
        if (!Layer(number).CurrentPlayer().IsPlaying()) {
            // A layer that was silent starts from the core part's first bar line. That time has
            // usually passed, so it joins in step with the core.
            Layer(number).PlayScheduledWithFade(m_coreLayer.Current().BarLineTime(0), fadeDuration);
        }
    }
}

void TarvoPlayer::Update() {
    const float delta = Engine::Time::Delta();
    if (!IsPlayingParts()) {
        if (m_isSimpleMode) {
            m_simpleSource->Update(delta);
        }
        return;
    }
    m_volume.Update(delta);
    ForEachLayer([this, delta](IAudioLayer& layer) {
        layer.SetGain(m_volume.CurrentValue());
        layer.Update(delta);
    });
    // Runs after the layers' fades have moved, so that a bar handled here starts from this frame's
    // levels.
    FollowBars();
    if (IsStopped() && !IsPlayingParts()) {
        // The timer may be a frame behind the fade, and rows run in that frame would miss a reserved track.
        FinishEndingTrack();
    }
}

/// Acts on every bar that has begun since the last frame, however long that was.
void TarvoPlayer::FollowBars() {
    while (m_isChangingParts && m_nextBar <= m_coreLayer.Current().Bar()) {
        // The count goes up before OnBar runs, because SwapParts sets it back to 0 and a later
        // increment would skip bar 0. The loop then tests the clock of the new part, and ends
        // early if OnBar has begun an ending.
        OnBar(m_nextBar++);
    }
}

void TarvoPlayer::OnBar(int bar) {
    if (bar == m_changeClipBar) {
        SwapParts();
        return;
    }
    // The outro is placed before the clip change and the scheduling below, so that the first
    // leaves it alone and the second plays it. The minimum keeps this from falling after the
    // schedule bar. A reservation made after this bar has passed waits for the same bar of the
    // next part.
    if (IsReserveOutro() && bar == std::min(m_reserveProcessBar, ScheduleBar())) {
        SetOutro();
    }
    // Until then the previous part may still be ringing out on the source that is to get the new
    // clip.
    if (m_isWaitChangeClip && bar >= std::min(m_revurbLenght, ScheduleBar())) {
        ChangeNextClip();
    }
    if (bar == ScheduleBar()) {
        PlayNext();
    }
}

void TarvoPlayer::PlayNext() {
    // The line is computed from the core's start time, not from the present frame, so frame delays
    // do not shift the join.
    const double barLine = m_coreLayer.Current().BarLineTime(m_changeClipBar);
    ForEachLayer(SoundingLayerCount(), [barLine](IAudioLayer& layer) { layer.PlayNextScheduled(barLine); });
    if (IsWaitOutro()) {
        // The wait runs from now. With 10 bars and a m_revurbLenght of 2 it is 13 bars with an
        // outro and 3 without.
        const int outroBars = m_coreLayer.HasOutro() ? m_barLength : 0;
        BeginEnding(States::PlayingOutro, GetTimeFromBars(outroBars + m_revurbLenght + 1, false, false));
    }
}

void TarvoPlayer::SwapParts() {
    // Silent layers swap too, which keeps the pairs in step for a layer that joins later.
    ForEachLayer(&IAudioLayer::Swap);
    m_nextBar = 0;
    m_isWaitChangeClip = true;
    if (m_nextLayer) {
        // The fade lasts until the following change of parts. By now the core's current clock is
        // the one of the new part, which joining layers align to.
        PlayLayers(*m_nextLayer, GetTimeFromBars(m_changeClipBar, false, false));
    }
}

void TarvoPlayer::ChangeNextClip() {
    m_isWaitChangeClip = false;
    // The next source already holds the outro, which a newly drawn part would overwrite.
    if (IsWaitOutro()) {
        const AudioClipPtr& outro = m_coreLayer.Next().CurrentSource().Clip();
        Log::Info("Waiting for outro - Skipped SetNextClip(): Next Clip Name = {0}", outro ? outro->Name() : "");
        return;
    }
    m_nextClipIndex = DrawNextClipIndex();
    // Layers that are not sounding get their clip as well, so that they can join in the middle of
    // a part.
    ForEachLayer([this](IAudioLayer& layer) { layer.SetupNextClip(m_nextClipIndex); });
}

/// The part to follow `m_nextClipIndex`, which is playing by now.
int TarvoPlayer::DrawNextClipIndex() const {
    const int count = m_coreLayer.ClipCount();
    // Without parts the intro follows itself.
    if (count == 0) {
        return IAudioLayer::INTRO_CLIP_INDEX;
    }
    int index = Engine::Random::Range(0, count);
    // Redraws while the part would repeat. The test for more than one part keeps a track with a
    // single one from looping here forever.
    while (index == m_nextClipIndex && count > 1 && !m_isConnectSameClip) {
        index = Engine::Random::Range(0, count);
    }
    return index;
}

void TarvoPlayer::ReserveOutro() {
    if (!IsPlayingParts() || IsStopping()) {
        return;
    }
    if (m_isSingleClipMode) {
        // A single clip has no change of parts at which an outro could enter, so it fades out
        // instead.
        StopAllLayersWithFade();
    } else if (IsNearConnection() || m_coreLayer.Next().IsPlaying()) {
        // The next source may be in use or about to be, so the outro is left for OnBar to place.
        m_state = States::ReserveOutro;
    } else {
        SetOutro();
    }
}

void TarvoPlayer::SetOutro() {
    ForEachLayer(&IAudioLayer::SetNextClipToOutro);
    m_state = States::WaitPlayOutro;
}

void TarvoPlayer::StopAllLayers() {
    if (IsPlayingParts()) {
        StopSimpleBgm(0.0f);
        SilenceLayers();
        // Even with no time to wait, the notice comes at the end of the frame and not inside this
        // call.
        BeginEnding(States::Stop, 0.0f);
    }
}

void TarvoPlayer::StopAllLayersWithFade() {
    if (!IsPlayingParts()) {
        return;
    }
    // The rest of the current bar plus one more: with bars of 2 s, of which 0.5 s has passed, 3.5
    // s.
    const float duration = GetTimeFromBars(1, true, false);
    StopSimpleBgm(duration);
    ForEachLayer([duration](IAudioLayer& layer) { layer.StopWithFade(duration); });
    BeginEnding(States::Stop, duration);
}

void TarvoPlayer::SilenceLayers() {
    m_isChangingParts = false;
    // Simple music on the source can only have started once the track had stopped.
    const AudioSourceFader* simple = m_isSimpleMode && !m_pendingSimple ? m_simpleSource : nullptr;
    ForEachLayer([simple](IAudioLayer& layer) { layer.Stop(simple); });
}

void TarvoPlayer::BeginEnding(States state, float seconds) {
    m_state = state;
    m_isChangingParts = false;
    m_isEndNoticeDue = true;
    // An earlier timer is dropped, so that it cannot end the new wait too soon.
    m_endNotice.Dispose();
    m_endNotice = Engine::StartRoutine(*this, NotifyEnd(seconds));
}

Routine TarvoPlayer::NotifyEnd(float seconds) {
    if (seconds > 0.0f) {
        co_await Engine::WaitSeconds(seconds);
    } else {
        co_await Engine::EndOfFrame();
    }
    FinishEndingTrack();
}

void TarvoPlayer::FinishEndingTrack() {
    // Both the timer and Update can get here for one ending; the first clears the flag and the
    // other returns.
    if (!std::exchange(m_isEndNoticeDue, false)) {
        return;
    }
    m_endNotice.Dispose();
    // While simple music is pending this stops its source as well, which leaves that free for the
    // start below.
    SilenceLayers();
    m_state = States::Stop;
    if (m_pendingSimple) {
        StartSimpleBgm();
    }
    if (OnEndPlay) {
        // Called last, so that a track started by the callback is not undone by the steps above.
        OnEndPlay();
    }
}

void TarvoPlayer::PlaySimpleBgm(const AudioClipPtr& clip, float volume, float fadeDuration) {
    if (!clip) {
        return;
    }
    // Drops earlier music or an earlier request. It also clears m_isSimpleMode, so it has to come
    // before the next line.
    ReleaseSimpleClip();
    m_isSimpleMode = true;
    m_pendingSimple = {.clip = clip, .volume = volume, .fadeDuration = fadeDuration};
    // Taking the source from a track would cut a part of layer 1 short, and the track would take it back in turn.
    if (!IsPlayingParts()) {
        StartSimpleBgm();
    }
}

void TarvoPlayer::StartSimpleBgm() {
    // Needs a pending request. Emptying it marks the source as taken: simple mode without a
    // request means that the music has been started.
    const SimpleRequest request = *std::exchange(m_pendingSimple, std::nullopt);
    m_simpleSource->SetLoop(true);
    m_simpleSource->PlayWithFade(request.volume, 0.0f, request.fadeDuration, request.clip);
}

// Without simple music the source may be playing a part of layer 1, which these leave alone.

void TarvoPlayer::SetSimpleVolume(float volume, float fadeDuration) {
    // A waiting request takes the new volume but keeps its own fade. Music that is fading out is
    // left alone, since a new fade would drop the end step that stops it.
    if (m_pendingSimple) {
        m_pendingSimple->volume = volume;
    } else if (m_isSimpleMode && !m_simpleSource->IsStopping()) {
        m_simpleSource->FadeVolume(fadeDuration, volume);
    }
}

void TarvoPlayer::StopSimpleBgm(float fadeDuration) {
    if (!m_isSimpleMode) {
        return;
    }
    if (fadeDuration > 0.0f && !m_pendingSimple && m_simpleSource->IsPlaying()) {
        // Simple mode stays on during the fade, so that Update keeps moving it. The end step then
        // releases the source.
        m_simpleSource->StopWithFade(fadeDuration, [this] { ReleaseSimpleClip(); });
    } else {
        ReleaseSimpleClip();
    }
}

void TarvoPlayer::Pause() {
    // While a request is pending the source still belongs to the track.
    if (m_isSimpleMode && !m_pendingSimple) {
        m_simpleSource->Pause();
    }
}

void TarvoPlayer::UnPause() {
    if (m_isSimpleMode) {
        m_simpleSource->UnPause();
    }
}

void TarvoPlayer::ReleaseSimpleClip() {
    // Music that has not started yet has not taken the source.
    if (!std::exchange(m_isSimpleMode, false) || std::exchange(m_pendingSimple, std::nullopt)) {
        return;
    }
    m_simpleSource->Stop();
    // Clip and loop are cleared because the source goes back to layer 1.
    m_simpleSource->SetClip(nullptr);
    m_simpleSource->SetLoop(false);
}

void TarvoPlayer::SetVolume(float volume) {
    m_simpleSource->SetGain(volume);
    m_volume.Dispose();
    // Update moves this fade only while parts play, so at other times the volume is set at once.
    m_volume.Start(m_volume.CurrentValue(), volume, IsPlayingParts() ? VOLUME_GLIDE_SECONDS : 0.0f);
}

float TarvoPlayer::GetIntroDuration() const {
    if (!IsPlayingParts()) {
        return GetTimeFromBars(m_changeClipBar, false, false);
    }
    // During a track this is the time left until the current part's change bar, and 0 once that
    // has passed.
    return static_cast<float>(
        std::max(0.0, m_coreLayer.Current().BarLineTime(m_changeClipBar) - Engine::Audio::Time()));
}

float TarvoPlayer::GetTimeFromBars(int numBars, bool isCountCurrentBar, bool isCheckPlaying) const {
    if (isCheckPlaying && !IsPlayingParts()) {
        return 0.0f;
    }
    const double restOfBar = isCountCurrentBar ? m_coreLayer.Current().DeltaTimeUntilNextBar() : 0.0;
    return static_cast<float>(TimePerBar() * numBars + restOfBar);
}

} // namespace Halvern::Tarvo
