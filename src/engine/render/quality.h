#pragma once

/// What the game asks of the picture. The settings read back as they were set; the renderer keeps to what the device
/// can do and, on a software rasteriser, to what it can do quickly.
namespace Engine::Quality {

/// Samples a pixel; 0 (the default) and 1 are off. Without a GPU, any higher level is a filter that smooths edges.
int AntiAliasing();
void SetAntiAliasing(int samples);

/// The resolution of the 3D picture relative to the screen's; 1 by default. Without a GPU it is at most 1.
float RenderScale();
void SetRenderScale(float scale);

} // namespace Engine::Quality
