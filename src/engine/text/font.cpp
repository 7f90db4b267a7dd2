/*
 * Finds an installed font through fontconfig and opens its file twice: with HarfBuzz, which
 * chooses and spaces the glyphs, and with FreeType, which supplies their contours. Shape turns
 * code points into glyph numbers with measures in ems, and Outline turns such a number into
 * straight segments at the wanted size. Both convert from the font's own units by the same factor.
 * One number that belongs to no glyph travels from Shape to Outline to stand for the replacement
 * mark.
 */
#include "engine/text/font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <array>
#include <cmath>
#include <stdexcept>

#include "engine/text/markup.h"

namespace Engine {
namespace {

struct LanguageTraits {
    const char* tag;
    const char* family;
    hb_script_t script;
};

// English takes the Japanese family but the Latin script, and Shape goes by that script when it
// meets an ellipsis. Japanese is the default case.
LanguageTraits TraitsOf(TextLanguage language) {
    switch (language) {
        case TextLanguage::English: return {"en", "Noto Sans CJK JP", HB_SCRIPT_LATIN};
        case TextLanguage::SimplifiedChinese: return {"zh-Hans", "Noto Sans CJK SC", HB_SCRIPT_HAN};
        case TextLanguage::TraditionalChinese: return {"zh-Hant", "Noto Sans CJK TC", HB_SCRIPT_HAN};
        default: return {"ja", "Noto Sans CJK JP", HB_SCRIPT_HAN};
    }
}

/// Owns an object of a C library and hands it to `Release` at the end.
template <auto Release>
struct Releaser {
    void operator()(auto* object) const { Release(object); }
};
template <typename T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;

/// Ligatures stay off so that letters can be revealed and coloured one at a time.
constexpr hb_feature_t NO_LIGATURES = {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};

/// The typeface has no replacement mark, so we draw one, under a number that no glyph of a font can have.
constexpr uint32_t REPLACEMENT_GLYPH = 0xFFFF;
constexpr float REPLACEMENT_ADVANCE_EMS = 1.0f;

/// A diamond with `question` cut out of it.
std::vector<OutlineSegment> DrawReplacementMark(std::span<const OutlineSegment> question, float unitsPerEm) {
    const Vector2 MIDDLE_EMS{REPLACEMENT_ADVANCE_EMS / 2, 0.38f};
    constexpr float RADIUS_EMS = 0.48f;
    constexpr float QUESTION_SCALE = 0.68f;
    const Vector2 middle = MIDDLE_EMS * unitsPerEm;

    Rect box{Vector2(HUGE_VALF), Vector2(-HUGE_VALF)};
    float signedArea = 0;
    for (const auto& [from, to] : question) {
        box = {glm::min(box.min, to), glm::max(box.max, to)};
        // Twice the enclosed area by the shoelace formula. Only its sign is used: positive when
        // the outer contour, which outweighs its holes, runs counterclockwise.
        signedArea += from.x * to.y - to.x * from.y;
    }
    std::vector<OutlineSegment> outline;
    const auto placed = [&](Vector2 point) { return middle + (point - box.Center()) * QUESTION_SCALE; };
    for (const auto& [from, to] : question) {
        outline.push_back({placed(from), placed(to)});
    }
    // A contour is a hole in one that runs the other way round.
    const Vector2 right{RADIUS_EMS * unitsPerEm, 0};
    // Starting from the right-hand corner, the diamond goes on to the bottom if the area is
    // positive and to the top if it is negative, so it always runs against the question mark. If
    // both ran the same way, the non-zero rule would fill the mark in.
    const Vector2 quarterOn{0, std::copysign(right.x, -signedArea)};
    const std::array corners{middle + right, middle + quarterOn, middle - right, middle - quarterOn};
    for (size_t i = 0; i < corners.size(); ++i) {
        outline.push_back({corners[i], corners[(i + 1) % corners.size()]});
    }
    return outline;
}

struct FontFile {
    std::string path;
    int faceIndex = 0;
};

/// Read once, as the library's own default is; but unlike that one, it is freed when the program ends.
FcConfig* InstalledFonts() {
    static const Handle<FcConfig, FcConfigDestroy> CONFIG(FcInitLoadConfigAndFonts());
    return CONFIG.get();
}

// Asks fontconfig for the closest match, which may be another family when the wanted one is not
// installed. It throws only if there is no match or the match names no file.
FontFile FindFontFile(const std::string& family, bool bold) {
    const std::string name = family + (bold ? ":bold" : ":regular");
    const Handle<FcPattern, FcPatternDestroy> wanted(FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())));
    // The configured substitutions and then the defaults have to be applied to the pattern before
    // it is matched.
    FcConfigSubstitute(InstalledFonts(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());

    FcResult result{};
    const Handle<FcPattern, FcPatternDestroy> match(FcFontMatch(InstalledFonts(), wanted.get(), &result));
    FcChar8* path = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch) {
        throw std::runtime_error("No font is installed that can stand in for " + family);
    }
    // `path` points into `match`, so it is copied before the pattern is released.
    FontFile file{reinterpret_cast<const char*>(path)};
    // One collection file can hold several faces. If the pattern gives no index, the face stays 0.
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &file.faceIndex);
    return file;
}

/// Turns FreeType's curves into straight segments.
class OutlineFlattener {
public:
    explicit OutlineFlattener(float scale) : m_scale(scale) {}

    std::vector<OutlineSegment> Flatten(FT_Outline& outline) {
        // FreeType calls these with `this` as the user pointer, in contour order, and closes each
        // contour back to its start. The zeros mean that coordinates are neither shifted nor
        // offset.
        const FT_Outline_Funcs steps = {&Move, &Line, &Quadratic, &Cubic, 0, 0};
        FT_Outline_Decompose(&outline, &steps, this);
        return std::move(m_segments);
    }

private:
    /// How far a segment may stray from its curve, in output units.
    static constexpr float TOLERANCE = 0.04f;

    static OutlineFlattener& Self(void* user) { return *static_cast<OutlineFlattener*>(user); }

    static int Move(const FT_Vector* to, void* user) {
        // A new contour only moves the pen, so no segment joins it to the one before.
        Self(user).m_pen = Self(user).Scaled(to);
        return 0;
    }

    static int Line(const FT_Vector* to, void* user) {
        Self(user).LineTo(Self(user).Scaled(to));
        return 0;
    }

    static int Quadratic(const FT_Vector* control, const FT_Vector* to, void* user) {
        OutlineFlattener& self = Self(user);
        const Vector2 pull = 2.0f * self.Scaled(control);
        // Raises the curve to an equal cubic, whose inner control points lie two thirds of the way
        // from each end to the single control point. CurveTo then has one kind of curve to handle.
        self.CurveTo((self.m_pen + pull) / 3.0f, (self.Scaled(to) + pull) / 3.0f, self.Scaled(to));
        return 0;
    }

    static int Cubic(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
        OutlineFlattener& self = Self(user);
        self.CurveTo(self.Scaled(first), self.Scaled(second), self.Scaled(to));
        return 0;
    }

    Vector2 Scaled(const FT_Vector* point) const { return Vector2(point->x, point->y) * m_scale; }

    void LineTo(Vector2 to) {
        m_segments.push_back({m_pen, to});
        m_pen = to;
    }

    void CurveTo(Vector2 b, Vector2 c, Vector2 d) {
        const Vector2 a = m_pen;
        // The larger second difference of the control points limits how sharply the cubic bends.
        // It is zero for a straight, evenly spaced curve.
        const float bend = std::max(glm::length(a - 2.0f * b + c), glm::length(b - 2.0f * c + d));
        // The error of a chord falls with the square of the number of pieces, hence the root. A
        // bend of 0.4 gives 0.75 * 0.4 / 0.04 = 7.5, whose root of about 2.7 makes 3 pieces.
        const int pieces = static_cast<int>(std::ceil(std::sqrt(0.75f * bend / TOLERANCE)));
        for (int piece = 1; piece < pieces; ++piece) {
            const float t = static_cast<float>(piece) / static_cast<float>(pieces);
            const float u = 1 - t;
            LineTo(u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d);
        }
        // The end point is added as given, not computed, so that contours close exactly. It also
        // covers a count of 0, when the loop adds nothing.
        LineTo(d);
    }

    float m_scale;
    Vector2 m_pen{0};
    std::vector<OutlineSegment> m_segments;
};

} // namespace

const char* LanguageTag(TextLanguage language) {
    return TraitsOf(language).tag;
}

// Members are destroyed in reverse order, so the FreeType face goes before its library. The other
// way round, the library would free the face and the handle would free it again.
struct Font::Face {
    LanguageTraits traits;
    Handle<FT_LibraryRec_, FT_Done_FreeType> library;
    Handle<FT_FaceRec_, FT_Done_Face> outlines;
    Handle<hb_font_t, hb_font_destroy> shaper;
    float emsPerUnit = 0;
};

Font::Font(TextLanguage language, bool bold) : m_face(std::make_unique<Face>()) {
    m_face->traits = TraitsOf(language);
    const FontFile file = FindFontFile(m_face->traits.family, bold);

    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    m_face->library.reset(library);
    FT_Face outlines = nullptr;
    if (FT_New_Face(library, file.path.c_str(), file.faceIndex, &outlines) != 0) {
        throw std::runtime_error("The font " + file.path + " cannot be read");
    }
    m_face->outlines.reset(outlines);

    // HarfBuzz counts references: the font keeps its face and the face its bytes, so these two
    // handles may end with the constructor.
    const Handle<hb_blob_t, hb_blob_destroy> bytes(hb_blob_create_from_file(file.path.c_str()));
    const Handle<hb_face_t, hb_face_destroy> face(hb_face_create(bytes.get(), file.faceIndex));
    m_face->shaper.reset(hb_font_create(face.get()));
    // A new HarfBuzz font is scaled to its units per em, so this factor turns its positions into
    // ems, and FreeType's unscaled points too.
    m_face->emsPerUnit = 1.0f / static_cast<float>(hb_face_get_upem(face.get()));
}

Font::~Font() = default;

std::vector<ShapedGlyph> Font::Shape(std::span<const char32_t> text) const {
    const Handle<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
    for (unsigned i = 0; i < text.size(); ++i) {
        // The typeface's own ellipsis floats at mid height, as its ideographs want it.
        const bool isLowEllipsis = text[i] == U'…' && m_face->traits.script == HB_SCRIPT_LATIN;
        for (const char32_t codePoint : isLowEllipsis ? U"..." : std::u32string_view(&text[i], 1)) {
            // The index goes in as the cluster, which leads each glyph back to its character. The
            // three dots of an ellipsis therefore all carry the same index.
            hb_buffer_add(buffer.get(), codePoint, i);
        }
    }
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer.get(), m_face->traits.script);
    hb_buffer_set_language(buffer.get(), hb_language_from_string(m_face->traits.tag, -1));
    hb_shape(m_face->shaper.get(), buffer.get(), &NO_LIGATURES, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    std::vector<ShapedGlyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i) {
        glyphs[i] = {infos[i].codepoint, infos[i].cluster,
                     static_cast<float>(positions[i].x_advance) * m_face->emsPerUnit,
                     Vector2(positions[i].x_offset, positions[i].y_offset) * m_face->emsPerUnit};
        // Glyph 0 means that the typeface lacks the character. If it did have the mark, its own
        // glyph would be kept.
        if (text[glyphs[i].character] == REPLACEMENT_MARK && glyphs[i].glyph == 0) {
            glyphs[i] = {REPLACEMENT_GLYPH, infos[i].cluster, REPLACEMENT_ADVANCE_EMS};
        }
    }
    return glyphs;
}

std::vector<OutlineSegment> Font::Outline(uint32_t glyph, float unitsPerEm) const {
    FT_Face face = m_face->outlines.get();
    if (glyph == REPLACEMENT_GLYPH) {
        // The question mark is looked up by character and outlined at the same size, so this calls
        // itself just once.
        return DrawReplacementMark(Outline(FT_Get_Char_Index(face, U'?'), unitsPerEm), unitsPerEm);
    }
    // Without scaling, the points arrive in font units and unhinted, and one load serves any size.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) != 0 || face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) {
        return {};
    }
    // The outline belongs to the face's single glyph slot, which the next load overwrites, so it
    // is turned into segments at once.
    return OutlineFlattener(unitsPerEm * m_face->emsPerUnit).Flatten(face->glyph->outline);
}

} // namespace Engine
