/*
 * Keeps a text together with the layout and mesh made from it, and makes these when they are first
 * needed. Layout compares the style, box and language it was made for with the current ones, while
 * SetText drops the cache itself. Colours stay out of that comparison: they are worked out per
 * character from the label's colour, the tag and the tint, and written into the mesh at each draw.
 */
#include "engine/text/text_block.h"

#include "engine/assets/fields.h"
#include "engine/base/services.h"
#include "engine/base/utf8.h"
#include "engine/render/camera.h"

namespace Engine {

void TextBlock::SetText(std::string text) {
    if (text == m_text) {
        return;
    }
    m_text = std::move(text);
    m_tints.clear();
    m_typeset.reset();
    // Comes last, so that a subscriber that asks for the text or its layout gets the new one.
    m_textChanged.Emit();
}

const TextLayout& TextBlock::Layout() const {
    Fonts& fonts = Service<Fonts>();
    const Rect box = TextBox();
    const TextLanguage language = m_language.value_or(fonts.Language());
    if (!m_typeset || m_typeset->style != m_style || m_typeset->box != box || m_typeset->language != language) {
        // The mesh goes too, as its quads stand where the old layout put them. References into the
        // old layout end here.
        m_typeset = Typeset{m_style, box, language, LayOutText(m_text, m_style, box, language, fonts), std::nullopt};
    }
    return m_typeset->layout;
}

void TextBlock::SetCharacterTint(size_t index, const Color& tint) {
    // White is the neutral factor, so the other characters keep their colour once the first tint
    // makes the list.
    if (m_tints.empty()) {
        m_tints.resize(CharacterCount(), Colors::WHITE);
    }
    if (index < m_tints.size()) {
        m_tints[index] = tint;
    }
}

Color TextBlock::CharacterColor(size_t index) const {
    return ColorOf(Layout().characters.at(index), index);
}

Color TextBlock::ColorOf(const PlacedCharacter& character, size_t index) const {
    const Color own = TextColor();
    // A tag replaces the label's colour but not its fading: a tag alpha of 0.5 on a label at 0.5
    // gives 0.25.
    const Color color = character.color ? character.color->WithAlpha(character.color->a * own.a) : own;
    return m_tints.empty() ? color : color * m_tints[index];
}

std::optional<Rect> TextBlock::InkArea() const {
    std::optional<Rect> ink;
    const std::vector<PlacedCharacter>& characters = Layout().characters;
    for (size_t i = 0; i < characters.size(); ++i) {
        if (characters[i].HasInk() && ColorOf(characters[i], i).a > 0) {
            const Rect& cell = characters[i].cell;
            ink = ink ? Rect{glm::min(ink->min, cell.min), glm::max(ink->max, cell.max)} : cell;
        }
    }
    return ink;
}

std::optional<ReadableText> TextBlock::Readable() const {
    const std::optional<Vector2> point = ScreenPoint();
    if (!point) {
        return std::nullopt;
    }
    ReadableText readable{{}, *point};
    const std::vector<PlacedCharacter>& characters = Layout().characters;
    for (size_t i = 0; i < characters.size(); ++i) {
        // Blanks pass this test, so the words stay apart in the result.
        if (!characters[i].sprite && ColorOf(characters[i], i).a > 0) {
            AppendUtf8(readable.text, characters[i].codePoint);
        }
    }
    return readable;
}

void TextBlock::DescribeText(Fields& fields) {
    fields("text", m_text)("language", m_language)("sprites", m_sprites)("effect", m_effect);
    fields("fontSize", m_style.fontSize)("minFontSize", m_style.minFontSize)("bold", m_style.bold);
    fields("align", m_style.align)("verticalAlign", m_style.verticalAlign);
    fields("wrap", m_style.wrap)("balanceLines", m_style.balanceLines);
    fields("lineSpacing", m_style.lineSpacing)("letterSpacing", m_style.letterSpacing);
}

void TextBlock::DrawText(DrawList& list, const Batch& batch) {
    if (m_text.empty() || TextColor().a * batch.tint.a <= 0 || !list.Viewer().ShowsLayer(batch.layer)) {
        return;
    }
    // Must come before the next line, since this call is what fills m_typeset.
    const TextLayout& layout = Layout();
    std::optional<TextMesh>& mesh = m_typeset->mesh;
    if (!mesh) {
        mesh.emplace(layout, m_sprites, Service<GlyphAtlas>());
    }
    mesh->Recolor([&](size_t index) { return ColorOf(layout.characters[index], index); });
    mesh->Draw(list, batch, m_effect);
}

} // namespace Engine
