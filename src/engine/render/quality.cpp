/*
 * Keeps the picture settings in one shared QualitySettings service, which the getters and setters
 * read and write directly; values are stored as given, with no range check.
 */
#include "engine/render/quality.h"

#include "engine/base/services.h"

namespace Engine::Quality {
namespace {

struct QualitySettings {
    int antiAliasing = 0;
    float renderScale = 1;
};

} // namespace

int AntiAliasing() {
    return Service<QualitySettings>().antiAliasing;
}

void SetAntiAliasing(int samples) {
    Service<QualitySettings>().antiAliasing = samples;
}

float RenderScale() {
    return Service<QualitySettings>().renderScale;
}

void SetRenderScale(float scale) {
    Service<QualitySettings>().renderScale = scale;
}

} // namespace Engine::Quality
