/*
 * Loads a video file as an asset and tests it while loading: first the survey, then a trial decode
 * of the first picture, and last the sound, which is decoded whole. A fault throws, so no clip
 * results. The file's bytes stay in the clip.
 */
#include "engine/video/video_clip.h"

#include "engine/audio/voice.h"
#include "engine/video/track_decoder.h"

namespace Engine {
namespace {

const AssetRegistration<VideoClip> VIDEO_FILES({".webm", ".mp4"}, [](const AssetSource& source) {
    return std::make_shared<VideoClip>(source.path.string(), source.ReadBytes());
});

} // namespace

VideoClip::VideoClip(std::string file, std::string bytes) : m_file(std::move(file)), m_bytes(std::move(bytes)) {
    const FilmSurvey survey = SurveyFilm(m_file, m_bytes);
    m_width = survey.width;
    m_height = survey.height;
    m_frameCount = survey.frameCount;
    m_frameRate = survey.frameRate;

    // This decoder is a temporary that serves only the test.
    if (!PictureDecoder(m_file, m_bytes).AdvanceTo(0)) {
        throw ContentError(m_file, 0, "the first frame cannot be decoded");
    }
    if (survey.hasSound) {
        const std::vector<float> samples = DecodeSoundTrack(m_file, m_bytes);
        // A track that yields no samples leaves the clip without sound and is no error.
        m_sound = samples.empty() ? nullptr : AudioClip::FromSamples(samples, MIX_CHANNELS, MIX_RATE);
    }
}

} // namespace Engine
