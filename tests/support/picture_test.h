#pragma once

#include "engine/platform/gl_context.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/mesh.h"
#include "support/world_test.h"

namespace Testing {

/// A world that can be drawn. When HALVERN_TEST_PICTURES names a folder, every picture is also saved there.
class PictureTest : public WorldTest {
protected:
    Engine::Image Capture();

private:
    Engine::GlContext m_context;
    Engine::FrameRenderer m_renderer;
    int m_captures = 0;
};

/// Matches a colour whose channels are each within `tolerance`.
testing::Matcher<Engine::Color> ColorNear(const Engine::Color& expected, float tolerance = 0.02f);

/// A quad of two bones: its first two corners follow the first, the other two the second.
Engine::Mesh::Data QuadOfTwoBones();

/// How many of the picture's pixels match.
int CountPixels(const Engine::Image& picture, const testing::Matcher<Engine::Color>& matcher);

} // namespace Testing
