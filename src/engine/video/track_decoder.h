#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/image.h"

/// FFmpeg on the bytes of a video file, for any thread. Opening a faulty file throws a ContentError that names `file`.
namespace Engine {

struct FilmSurvey {
    int width = 0;
    int height = 0;
    int frameCount = 0;
    double frameRate = 0.0;
    bool hasSound = false;
};

/// Reads through the file without decoding it. Also throws when it is cut off or of an absurd size.
FilmSurvey SurveyFilm(const std::string& file, std::string_view bytes);

/// The whole sound track, interleaved, in the format of the mix.
std::vector<float> DecodeSoundTrack(const std::string& file, std::string_view bytes);

/// Decodes the pictures in order. `bytes` must outlive it.
class PictureDecoder {
public:
    PictureDecoder(const std::string& file, std::string_view bytes);
    ~PictureDecoder();

    /// The frame decoded last; -1 at first.
    int Frame() const { return m_frame; }
    /// Decodes forward to that frame. False when the film ends or breaks before it.
    bool AdvanceTo(int frame);
    /// Scales the frame decoded last into an RGBA image.
    void CopyTo(Image& image);

private:
    struct State;

    std::unique_ptr<State> m_state;
    int m_frame = -1;
};

} // namespace Engine
