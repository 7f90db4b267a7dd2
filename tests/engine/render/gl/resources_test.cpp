/*
 * Checks how textures get to the GPU and when their copies leave it. Each case binds textures
 * through one Resources, lets time pass and calls Sweep, then counts the copies or reads a pixel
 * back. Pictures from files are written as real PNGs and read back as bytes, so that the decoder
 * takes part, and one helper damages such bytes to make decoding fail late.
 */
#include "engine/render/gl/resources.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "support/picture_test.h"

namespace Engine::Gl {
namespace {

constexpr int PIXELS = 8;

// Works bit by bit, low bit first. The subtraction turns the low bit into a mask: 1 gives all ones
// and applies the polynomial, 0 gives zero and leaves only the shift.
std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
    std::uint32_t crc = ~0U;
    for (const std::uint8_t byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1U) ^ (0xEDB88320U & (0U - (crc & 1U)));
        }
    }
    return ~crc;
}

/// Overwrites the compressed pixels of a PNG file with what no decoder takes, and mends the chunk's checksum. False
/// when the file has no pixels to spoil.
bool SpoilPixels(std::vector<std::uint8_t>& file) {
    constexpr std::string_view PIXELS_CHUNK = "IDAT";
    const auto type = std::search(file.begin(), file.end(), PIXELS_CHUNK.begin(), PIXELS_CHUNK.end());
    // The chunk's length stands in the four bytes before its type, so a match nearer the start
    // than that cannot be a chunk.
    if (type == file.end() || type - file.begin() < 4) {
        return false;
    }
    const std::span<std::uint8_t> lengthBytes(type - 4, 4);
    // The length is stored with its highest byte first: 0, 0, 1, 44 gives 256 + 44 = 300. It
    // counts the data alone, not the type or the checksum.
    const std::size_t length = std::size_t{lengthBytes[0]} << 24U | std::size_t{lengthBytes[1]} << 16U |
                               std::size_t{lengthBytes[2]} << 8U | lengthBytes[3];
    const std::span<std::uint8_t> chunk(type, 4 + length + 4); // type, data and checksum
    const std::span<std::uint8_t> checked = chunk.first(4 + length);
    std::fill(checked.begin() + 4 + 2, checked.end(), 0xFF); // after the stream's two-byte header
    // The checksum covers type and data, so it is taken after the fill. With a stale one the file
    // could be refused for its checksum before its pixels were ever decoded.
    const std::uint32_t crc = Crc32(checked);
    for (std::size_t index = 0; index < 4; ++index) {
        chunk[checked.size() + index] = static_cast<std::uint8_t>(crc >> (24U - 8U * index));
    }
    return true;
}

Image Filled(const Color& color) {
    Image image(PIXELS, PIXELS);
    std::span<std::uint8_t> bytes = image.Bytes();
    for (std::size_t index = 0; index < bytes.size(); ++index) {
        // The cast drops the fraction, so 0.5 becomes 127. Comparisons therefore have to allow for
        // a small difference.
        bytes[index] = static_cast<std::uint8_t>(std::array{color.r, color.g, color.b, color.a}[index % 4] * 255);
    }
    return image;
}

class ResourcesTest : public Testing::PictureTest {
protected:
    /// A picture from a file, as content gives them.
    std::shared_ptr<const Texture> Packed(const Color& color) const {
        return std::make_shared<Texture>(PackedFile(color), Texture::Sampling{.mipmaps = true});
    }

    std::vector<std::uint8_t> PackedFile(const Color& color) const {
        const std::filesystem::path file = m_content.Path() / "picture.png";
        Filled(color).SavePng(file);
        std::ifstream stream(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    /// What a texture holds on the GPU, read through a framebuffer.
    static Color Copied(Resources& resources, const std::shared_ptr<const Texture>& texture, int row = 0) {
        // Binding comes first: it makes the GPU copy if there is none and leaves it as the current
        // 2D texture, whose name is then asked of GL. It also counts as seeing the texture, which
        // restarts its unseen time.
        resources.Bind(texture);
        GLint name = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &name);
        const FramebufferObject framebuffer;
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, static_cast<GLuint>(name), 0);
        std::array<std::uint8_t, 4> pixel{};
        // Reads the first pixel of the given row, counted in the order the texture is stored, so
        // row 0 is the image's first row.
        glReadPixels(0, row, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
    }

    void WaitSeconds(double seconds) { StepSeconds(static_cast<float>(seconds)); }

    Resources m_resources;
};

TEST_F(ResourcesTest, APictureFromAFileLeavesTheGpuOnlyWhenUnseenForLongAndComesBackTheSame) {
    const auto picture = Packed(Colors::RED);
    EXPECT_THAT(Copied(m_resources, picture), Testing::ColorNear(Colors::RED));

    WaitSeconds(Resources::UNSEEN_SECONDS - 1);
    m_resources.Sweep();
    EXPECT_EQ(m_resources.TextureCopies(), 1);
    m_resources.Bind(picture);
    // Nearly twice the limit has now passed since the picture was first bound, but one second less
    // than the limit since the last time.
    WaitSeconds(Resources::UNSEEN_SECONDS - 1);
    m_resources.Sweep();
    EXPECT_EQ(m_resources.TextureCopies(), 1) << "binding it again restarts the count";

    // One second less than the limit plus two is one second past it, so this sweep drops the copy,
    // and the next bind has to decode the file again.
    WaitSeconds(2);
    m_resources.Sweep();
    EXPECT_EQ(m_resources.TextureCopies(), 0);
    EXPECT_THAT(Copied(m_resources, picture), Testing::ColorNear(Colors::RED));
}

TEST_F(ResourcesTest, AClearerColourReachesTheGpuMultipliedByItsAlphaDownToTheLastRowOfATallPicture) {
    constexpr int WIDE = 64;   // a quarter of a megabyte every thousand rows
    constexpr int TALL = 4097; // so that the last band is a single row
    Image image(WIDE, TALL);
    for (int row = 0; row < TALL; ++row) {
        // Rows 0 to 2047 take the first colour and 2048 to 4096 the second. On the GPU 128 green
        // at alpha 128 becomes 128 * 128 / 255, about 64, or 0.25; full green at alpha 64 also
        // gives 0.25.
        const auto color = row < TALL / 2 ? std::array<std::uint8_t, 4>{255, 128, 0, 128}
                                          : std::array<std::uint8_t, 4>{0, 255, 255, 64};
        for (int column = 0; column < WIDE; ++column) {
            std::ranges::copy(color, image.Bytes().begin() + (static_cast<std::ptrdiff_t>(row) * WIDE + column) * 4);
        }
    }
    const auto texture = std::make_shared<const Texture>(image);

    EXPECT_THAT(Copied(m_resources, texture, 0), Testing::ColorNear({0.5f, 0.25f, 0, 0.5f}));
    EXPECT_THAT(Copied(m_resources, texture, TALL / 2 - 1), Testing::ColorNear({0.5f, 0.25f, 0, 0.5f}));
    EXPECT_THAT(Copied(m_resources, texture, TALL / 2), Testing::ColorNear({0, 0.25f, 0.25f, 0.25f}));
    EXPECT_THAT(Copied(m_resources, texture, TALL - 1), Testing::ColorNear({0, 0.25f, 0.25f, 0.25f}));
}

TEST_F(ResourcesTest, APictureWholeWhenLoadedButWhosePixelsDoNotDecodeDrawsAsNothingAndSaysSo) {
    std::vector<std::uint8_t> file = PackedFile(Colors::RED);
    ASSERT_TRUE(SpoilPixels(file));
    // Loading must succeed here, as the damage is meant to show only when the texture is bound.
    const auto spoilt = std::make_shared<const Texture>(file, Texture::Sampling{});

    EXPECT_THAT(Copied(m_resources, spoilt), Testing::ColorNear(Colors::CLEAR));
    // Exactly one error is expected for the one bind.
    EXPECT_THAT(m_log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("damaged")));
    EXPECT_THAT(Copied(m_resources, Packed(Colors::RED)), Testing::ColorNear(Colors::RED));
}

TEST_F(ResourcesTest, WhatOnlyTheGpuOrTheGameKeepsStaysHoweverLongItIsUnseen) {
    // The cast is allowed because Packed makes an object that is not const itself.
    const auto edited = std::const_pointer_cast<Texture>(Packed(Colors::RED));
    edited->EditPixels() = Filled(Colors::GREEN);
    const std::shared_ptr<const Texture> made = std::make_shared<Texture>(Image(PIXELS, PIXELS));
    const std::shared_ptr<const Texture> target = std::make_shared<RenderTexture>(PIXELS, PIXELS);
    for (const std::shared_ptr<const Texture>& texture : {std::shared_ptr<const Texture>(edited), made, target}) {
        m_resources.Bind(texture);
    }

    WaitSeconds(Resources::UNSEEN_SECONDS * 3);
    m_resources.Sweep();
    EXPECT_EQ(m_resources.TextureCopies(), 3);
    // Red here would mean that the file had been decoded again and the edit lost.
    EXPECT_THAT(Copied(m_resources, edited), Testing::ColorNear(Colors::GREEN));
}

} // namespace
} // namespace Engine::Gl
