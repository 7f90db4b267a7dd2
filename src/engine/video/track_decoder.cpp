/*
 * Reads and decodes video files held in memory, through FFmpeg. A Container feeds the bytes to the
 * demuxer and hands out packets, and a TrackDecoder turns the packets of one track into frames. On
 * these rest a survey that counts packets and checks limits, a sound decoder that gathers the
 * whole track, and a picture decoder that moves forward frame by frame. Each use opens a container
 * of its own, so no read position is shared. The bytes are viewed and not copied, so they must
 * outlive the container.
 */
#include "engine/video/track_decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>

#include "engine/assets/content_error.h"
#include "engine/audio/voice.h"

namespace Engine {
namespace {

constexpr int MAX_SIDE_PIXELS = 4096;
constexpr double MAX_FRAME_RATE = 240.0;
/// The sound is held decoded.
constexpr int MAX_SECONDS = 600;
/// How far a file's packets may end before the length that it declares.
constexpr double LENGTH_TOLERANCE_SECONDS = 0.15;
constexpr int IO_BUFFER_BYTES = 4096;
/// Other formats, playlists among them, could name further files to open.
constexpr const char* ALLOWED_FORMATS = "matroska,webm,mov,mp4";

// Lets a unique_ptr release its object through FFmpeg's free functions, which take the address of
// a pointer.
template <typename T, void (*FREE)(T**)>
struct Free {
    void operator()(T* object) const { FREE(&object); }
};

template <typename T, void (*FREE)(T**)>
using Owned = std::unique_ptr<T, Free<T, FREE>>;

// The buffer is taken from the context because FFmpeg may have replaced the first one, and
// avio_context_free does not release it.
void FreeIo(AVIOContext** io) {
    av_freep(&(*io)->buffer);
    avio_context_free(io);
}

/// A file's container: its tracks and their packets.
class Container {
public:
    Container(std::string file, std::string_view bytes) : m_file(std::move(file)), m_bytes(bytes) {
        // Faults are reported by exception, not on the terminal.
        static const bool isQuiet = (av_log_set_level(AV_LOG_QUIET), true);
        static_cast<void>(isQuiet);

        m_io.reset(avio_alloc_context(static_cast<std::uint8_t*>(av_malloc(IO_BUFFER_BYTES)), IO_BUFFER_BYTES, 0, this,
                                      Read, nullptr, Seek));
        AVFormatContext* format = avformat_alloc_context();
        format->pb = m_io.get();
        // FFmpeg frees this string along with the context, so it needs a copy of its own.
        format->format_whitelist = av_strdup(ALLOWED_FORMATS);
        // On failure avformat_open_input frees the context itself, so m_format takes it over only
        // after success.
        Require(avformat_open_input(&format, nullptr, nullptr, nullptr) >= 0, "expected a WebM or MP4 video");
        m_format.reset(format);
    }
    // FFmpeg keeps this object's address for Read and Seek, so the object must stay where it was
    // built.
    Container(const Container&) = delete;

    AVFormatContext& Format() const { return *m_format; }

    /// The first track of that kind, or null.
    AVStream* Track(AVMediaType kind) const {
        const std::span tracks(m_format->streams, m_format->nb_streams);
        const auto track =
            std::ranges::find_if(tracks, [kind](const AVStream* each) { return each->codecpar->codec_type == kind; });
        return track != tracks.end() ? *track : nullptr;
    }

    /// Valid until the next call; null at the end.
    const AVPacket* NextPacket() {
        av_packet_unref(m_packet.get());
        // A read error gives null just as the end does. For a file cut short, SurveyFilm's length
        // check tells the difference.
        return av_read_frame(m_format.get(), m_packet.get()) >= 0 ? m_packet.get() : nullptr;
    }

    void Require(bool holds, std::string_view problem) const {
        if (!holds) {
            throw ContentError(m_file, 0, problem);
        }
    }

private:
    static int Read(void* opaque, std::uint8_t* out, int size) {
        Container& self = *static_cast<Container*>(opaque);
        // The piece shrinks at the end: 10,000 bytes read by 4096 come as 4096, 4096 and 1808.
        // Seek keeps the offset within the bytes, so substr does not throw.
        const std::string_view piece = self.m_bytes.substr(self.m_offset, size);
        std::ranges::copy(piece, out);
        self.m_offset += std::ssize(piece);
        return piece.empty() ? AVERROR_EOF : static_cast<int>(piece.size());
    }

    static std::int64_t Seek(void* opaque, std::int64_t offset, int whence) {
        Container& self = *static_cast<Container*>(opaque);
        // This asks for the total size and must not move the offset.
        if (whence == AVSEEK_SIZE) {
            return std::ssize(self.m_bytes);
        }
        // The very end is a valid position, from which the next Read reports the end of the file.
        const bool isInside = whence == SEEK_SET && offset >= 0 && offset <= std::ssize(self.m_bytes);
        return isInside ? self.m_offset = offset : AVERROR(EINVAL);
    }

    std::string m_file;
    std::string_view m_bytes;
    std::int64_t m_offset = 0;
    // Declared before m_format and so destroyed after it, because closing the format must not find
    // its I/O context gone.
    Owned<AVIOContext, FreeIo> m_io;
    Owned<AVFormatContext, avformat_close_input> m_format;
    Owned<AVPacket, av_packet_free> m_packet{av_packet_alloc()};
};

/// Decodes the first track of one kind.
class TrackDecoder {
public:
    TrackDecoder(const std::string& file, std::string_view bytes, AVMediaType kind)
        : m_container(file, bytes), m_track(m_container.Track(kind)) {
        // A missing track also leaves the codec null, so one check covers both cases.
        const AVCodec* codec = m_track ? avcodec_find_decoder(m_track->codecpar->codec_id) : nullptr;
        m_container.Require(codec != nullptr, "a track is missing or in an unknown format");
        m_codec.reset(avcodec_alloc_context3(codec));
        // Must be set before the codec is opened and decodes. It limits the area of a picture, not
        // each side.
        m_codec->max_pixels = std::int64_t{MAX_SIDE_PIXELS} * MAX_SIDE_PIXELS;
        m_container.Require(avcodec_parameters_to_context(m_codec.get(), m_track->codecpar) >= 0 &&
                                avcodec_open2(m_codec.get(), codec, nullptr) >= 0,
                            "a track cannot be decoded");
    }

    /// Empty once `Next` has failed.
    const AVFrame& Frame() const { return *m_frame; }

    // Asks the codec for a frame first, and feeds it packets only while it answers EAGAIN, since a
    // packet may yield no frame or several. Packets of other tracks are passed over. After the
    // null packet the codec gives its remaining frames and then the end, so the loop finishes. The
    // end and an error both return false.
    bool Next() {
        int status = 0;
        while ((status = avcodec_receive_frame(m_codec.get(), m_frame.get())) == AVERROR(EAGAIN)) {
            // The null packet at the end draws out the frames that the codec holds back.
            const AVPacket* packet = m_container.NextPacket();
            if ((!packet || packet->stream_index == m_track->index) && avcodec_send_packet(m_codec.get(), packet) < 0) {
                return false;
            }
        }
        return status >= 0;
    }

private:
    // Must stay ahead of m_track, which is looked up in it and points into it.
    Container m_container;
    const AVStream* m_track;
    Owned<AVCodecContext, avcodec_free_context> m_codec;
    Owned<AVFrame, av_frame_free> m_frame{av_frame_alloc()};
};

} // namespace

FilmSurvey SurveyFilm(const std::string& file, std::string_view bytes) {
    Container container(file, bytes);
    AVFormatContext& format = container.Format();
    const auto isSane = [](int side) { return side > 0 && side <= MAX_SIDE_PIXELS; };
    AVStream* pictures = container.Track(AVMEDIA_TYPE_VIDEO);
    // The sizes are checked before avformat_find_stream_info, which may decode pictures to learn
    // more, and again afterwards because it may change them.
    container.Require(pictures && isSane(pictures->codecpar->width) && isSane(pictures->codecpar->height),
                      "expected pictures of at most 4096 pixels a side");
    container.Require(avformat_find_stream_info(&format, nullptr) >= 0, "the tracks cannot be read");

    FilmSurvey survey{.width = pictures->codecpar->width,
                      .height = pictures->codecpar->height,
                      .frameRate = av_q2d(av_guess_frame_rate(&format, pictures, nullptr)),
                      .hasSound = container.Track(AVMEDIA_TYPE_AUDIO) != nullptr};
    container.Require(isSane(survey.width) && isSane(survey.height), "the size of the pictures changes absurdly");
    // A rate that FFmpeg cannot guess comes as 0 and fails here.
    container.Require(survey.frameRate >= 1.0 && survey.frameRate <= MAX_FRAME_RATE,
                      "expected 1 to 240 frames a second");

    double secondsFound = 0.0;
    while (const AVPacket* packet = container.NextPacket()) {
        survey.frameCount += packet->stream_index == pictures->index ? 1 : 0;
        // A packet ends at its timestamp plus its duration, in its own track's time base: 9960
        // plus 40 at 1/1000 is 10 seconds. A missing timestamp is FFmpeg's lowest 64-bit number;
        // as a double it gives a hugely negative time, which the maximum ignores.
        const double ticks = static_cast<double>(packet->pts) + static_cast<double>(packet->duration);
        secondsFound = std::max(secondsFound, ticks * av_q2d(format.streams[packet->stream_index]->time_base));
    }
    const double secondsDeclared = static_cast<double>(format.duration) / AV_TIME_BASE;
    // A declared length of 10 seconds needs a packet, of whichever track, that ends after 9.85.
    container.Require(survey.frameCount > 0 && secondsFound > secondsDeclared - LENGTH_TOLERANCE_SECONDS,
                      "the video is cut off");
    // At 30 frames a second this allows 600 * 30 = 18,000 frames.
    container.Require(survey.frameCount <= MAX_SECONDS * survey.frameRate, "expected at most ten minutes of video");
    return survey;
}

std::vector<float> DecodeSoundTrack(const std::string& file, std::string_view bytes) {
    constexpr size_t MAX_SIZE = size_t{MAX_SECONDS} * MIX_RATE * MIX_CHANNELS;
    TrackDecoder decoder(file, bytes, AVMEDIA_TYPE_AUDIO);
    // Left without settings, since swr_convert_frame configures it from the first pair of frames.
    const Owned<SwrContext, swr_free> resampler(swr_alloc());
    const Owned<AVFrame, av_frame_free> converted(av_frame_alloc());

    std::vector<float> samples;
    // Sound past the limit is dropped without an error. A decoding error also ends the loop, and
    // the samples so far are kept.
    while (samples.size() < MAX_SIZE && decoder.Next()) {
        // This clears the layout, rate and format as well as the buffers, so they are set again
        // for each frame. swr_convert_frame then allocates new buffers.
        av_frame_unref(converted.get());
        av_channel_layout_default(&converted->ch_layout, MIX_CHANNELS);
        converted->sample_rate = MIX_RATE;
        converted->format = AV_SAMPLE_FMT_FLT;
        if (swr_convert_frame(resampler.get(), converted.get(), &decoder.Frame()) < 0) {
            throw ContentError(file, 0, "the sound cannot be converted");
        }
        const auto* first = reinterpret_cast<const float*>(converted->data[0]);
        // nb_samples counts per channel, so with two channels 1024 samples would be 2048 floats.
        samples.insert(samples.end(), first, first + std::ptrdiff_t{converted->nb_samples} * MIX_CHANNELS);
    }
    return samples;
}

// Keeps FFmpeg's types out of the header, and keeps the scaler and its frame from one copy to the
// next.
struct PictureDecoder::State {
    State(const std::string& file, std::string_view bytes) : decoder(file, bytes, AVMEDIA_TYPE_VIDEO) {}

    TrackDecoder decoder;
    std::unique_ptr<SwsContext, decltype(&sws_freeContext)> scaler{nullptr, sws_freeContext};
    /// The scaler writes past the end of rows, so it gets a padded frame of its own.
    Owned<AVFrame, av_frame_free> scaled{av_frame_alloc()};
};

PictureDecoder::PictureDecoder(const std::string& file, std::string_view bytes)
    : m_state(std::make_unique<State>(file, bytes)) {}

// Defined here because the unique_ptr can only delete State where it is complete.
PictureDecoder::~PictureDecoder() = default;

// Starting from -1, a call for frame 2 decodes three pictures. It cannot go back: a frame before
// the current one returns false and decodes nothing.
bool PictureDecoder::AdvanceTo(int frame) {
    while (m_frame < frame && m_state->decoder.Next()) {
        ++m_frame;
    }
    return m_frame == frame;
}

void PictureDecoder::CopyTo(Image& image) {
    const AVFrame& frame = m_state->decoder.Frame();
    // No picture is held before the first advance or after decoding has failed. The image then
    // keeps what it had.
    if (frame.data[0] == nullptr) {
        return;
    }
    // sws_getCachedContext either reuses the context it is given or frees it and returns another,
    // so the pointer gives up ownership for the call.
    m_state->scaler.reset(sws_getCachedContext(m_state->scaler.release(), frame.width, frame.height,
                                               static_cast<AVPixelFormat>(frame.format), image.Width(), image.Height(),
                                               AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    AVFrame& scaled = *m_state->scaled;
    // sws_scale_frame allocates buffers only for an empty frame, so one left from another image
    // size is emptied first.
    if (scaled.width != image.Width() || scaled.height != image.Height()) {
        av_frame_unref(&scaled);
    }
    if (!m_state->scaler || sws_scale_frame(m_state->scaler.get(), &scaled, &frame) < 0) {
        return;
    }
    for (int row = 0; row < image.Height(); ++row) {
        // A padded row can be longer than the image's, so the rows are copied one at a time, each
        // from its own linesize offset.
        std::copy_n(scaled.data[0] + std::ptrdiff_t{row} * scaled.linesize[0], image.BytesPerRow(),
                    image.Bytes().subspan(row * image.BytesPerRow()).begin());
    }
}

} // namespace Engine
