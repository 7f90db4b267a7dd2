#include <benchmark/benchmark.h>

#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"

namespace Engine {
namespace {

constexpr const char* LONG_LINE =
    "「ちょっと待って、本当にアヴェリンなの？　七年ぶりじゃない……！　"
    "手紙は毎月届いていたけれど、顔を見るのは、あの灯籠祭りの夜以来よ。」";
const TextStyle STYLE{.fontSize = 40, .minFontSize = 16, .balanceLines = true};
const Rect BOX{{0, 0}, {1260, 160}};

void LayOutLongLine(benchmark::State& state) {
    Fonts fonts;
    for ([[maybe_unused]] const auto line : state) {
        benchmark::DoNotOptimize(LayOutText(LONG_LINE, STYLE, BOX, TextLanguage::Japanese, fonts));
    }
}
BENCHMARK(LayOutLongLine)->Unit(benchmark::kMicrosecond);

/// The worst that drawing a new line can add to its frame: none of its glyphs has been seen before.
void FillAtlasForLongLine(benchmark::State& state) {
    Fonts fonts;
    const TextLayout layout = LayOutText(LONG_LINE, STYLE, BOX, TextLanguage::Japanese, fonts);
    for ([[maybe_unused]] const auto line : state) {
        GlyphAtlas atlas;
        for (const PlacedGlyph& placed : layout.glyphs) {
            benchmark::DoNotOptimize(atlas.Find(*placed.font, placed.glyph));
        }
    }
}
BENCHMARK(FillAtlasForLongLine)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Engine
