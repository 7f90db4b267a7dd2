#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>

namespace Drive {

/// Writes the mix into a 16-bit stereo WAV file. Throws `std::runtime_error` when the file cannot be written.
class WavWriter {
public:
    explicit WavWriter(const std::filesystem::path& path);
    /// Completes the file as well as it can, if `Finish` has not.
    ~WavWriter() { WriteHeader(); }

    void Append(std::span<const float> interleaved);
    /// Completes the file, and reports a failure to.
    void Finish();

private:
    void WriteHeader();
    void Check() const;

    std::filesystem::path m_path;
    std::ofstream m_file;
    uint32_t m_dataBytes = 0;
};

} // namespace Drive
