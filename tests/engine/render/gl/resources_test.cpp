#include "engine/render/gl/resources.h"

#include <fstream>
#include <iterator>

#include "support/picture_test.h"

namespace Engine::Gl {
namespace {

constexpr int PIXELS = 8;

Image Filled(const Color& color) {
    Image image(PIXELS, PIXELS);
    std::span<std::uint8_t> bytes = image.Bytes();
    for (std::size_t index = 0; index < bytes.size(); ++index) {
        bytes[index] = static_cast<std::uint8_t>(std::array{color.r, color.g, color.b, color.a}[index % 4] * 255);
    }
    return image;
}

class ResourcesTest : public Testing::PictureTest {
protected:
    /// A picture from a file, as content gives them.
    std::shared_ptr<const Texture> Packed(const Color& color) const {
        const std::filesystem::path file = m_content.Path() / "picture.png";
        Filled(color).SavePng(file);
        std::ifstream stream(file, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(stream), {}};
        return std::make_shared<Texture>(bytes, Texture::Sampling{.mipmaps = true});
    }

    /// What a texture holds on the GPU, read through a framebuffer.
    static Color Copied(Resources& resources, const std::shared_ptr<const Texture>& texture) {
        resources.Bind(texture);
        GLint name = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &name);
        const FramebufferObject framebuffer;
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, static_cast<GLuint>(name), 0);
        std::array<std::uint8_t, 4> pixel{};
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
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
    WaitSeconds(Resources::UNSEEN_SECONDS - 1);
    m_resources.Sweep();
    EXPECT_EQ(m_resources.TextureCopies(), 1) << "binding it again restarts the count";

    WaitSeconds(2);
    m_resources.Sweep();
    EXPECT_EQ(m_resources.TextureCopies(), 0);
    EXPECT_THAT(Copied(m_resources, picture), Testing::ColorNear(Colors::RED));
}

TEST_F(ResourcesTest, WhatOnlyTheGpuOrTheGameKeepsStaysHoweverLongItIsUnseen) {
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
    EXPECT_THAT(Copied(m_resources, edited), Testing::ColorNear(Colors::GREEN));
}

} // namespace
} // namespace Engine::Gl
