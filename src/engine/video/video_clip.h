#pragma once

#include <memory>
#include <string>

#include "engine/assets/asset.h"
#include "engine/audio/audio_clip.h"

namespace Engine {

/// A film with a constant frame rate, loaded from a .webm or .mp4 file. Its pictures stay encoded.
class VideoClip : public Asset {
public:
    /// Takes the bytes of a video file. Throws ContentError, naming `file`, when they are malformed or cut off.
    VideoClip(std::string file, std::string bytes);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    int FrameCount() const { return m_frameCount; }
    /// Frames a second.
    double FrameRate() const { return m_frameRate; }
    /// Null for a silent film.
    const std::shared_ptr<AudioClip>& Sound() const { return m_sound; }

    const std::string& File() const { return m_file; }
    std::string_view Bytes() const { return m_bytes; }

private:
    std::string m_file;
    std::string m_bytes;
    int m_width = 0;
    int m_height = 0;
    int m_frameCount = 0;
    double m_frameRate = 0.0;
    std::shared_ptr<AudioClip> m_sound;
};

} // namespace Engine
