#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/flow/subject.h"
#include "engine/text/text_mesh.h"

namespace Engine {

/// What a player can read of a text.
struct ReadableText {
    /// Without tags, sprites and hidden characters.
    std::string text;
    /// The middle of those characters, in pixels from the screen's bottom left.
    Vector2 screenPoint{0};
};

/// A text with markup in a box: all that the label in the UI and the label in the world have in common.
///
/// The layout always answers for the current text, style, box and language, also on an inactive object. It is made
/// when somebody asks for it, and the mesh only when the text is drawn, so changing a label costs next to nothing.
class TextBlock {
public:
    virtual ~TextBlock() = default;

    const std::string& Text() const { return m_text; }
    /// A different text starts with no character tinted.
    void SetText(std::string text);
    /// Emits inside SetText, for a different text.
    Stream<> OnTextChanged() const { return m_textChanged; }

    const TextStyle& Style() const { return m_style; }
    TextStyle& Style() { return m_style; }
    float FontSize() const { return m_style.fontSize; }
    void SetFontSize(float size) { m_style.fontSize = size; }

    const TextEffect& Effect() const { return m_effect; }
    void SetEffect(const TextEffect& effect) { m_effect = effect; }

    /// Keeps the label to one language's glyph forms. Without one it follows `Fonts`.
    void SetLanguage(std::optional<TextLanguage> language) { m_language = language; }

    /// In the label's local space. Good until the label next changes.
    const TextLayout& Layout() const;
    size_t CharacterCount() const { return Layout().characters.size(); }

    /// Multiplies one character's colour, without a new layout or mesh; a clear tint hides it. An index beyond the
    /// text is ignored.
    void SetCharacterTint(size_t index, const Color& tint);
    /// The label's colour, or that of the character's tag, with its tint.
    Color CharacterColor(size_t index) const;

    /// Nothing when no character of it is on the screen.
    std::optional<ReadableText> Readable() const;

protected:
    void DescribeText(Fields& fields);
    void DrawText(DrawList& list, const Batch& batch);

    /// The local box around the characters that are not hidden, if there are any.
    std::optional<Rect> InkArea() const;

    virtual Rect TextBox() const = 0;
    virtual Color TextColor() const = 0;
    /// Where the middle of the ink is on the screen, if a player can see it.
    virtual std::optional<Vector2> ScreenPoint() const = 0;

private:
    /// A layout, what it was made for, and its mesh once that has been needed.
    struct Typeset {
        TextStyle style;
        Rect box;
        TextLanguage language;
        TextLayout layout;
        std::optional<TextMesh> mesh;
    };

    Color ColorOf(const PlacedCharacter& character, size_t index) const;

    std::string m_text;
    TextStyle m_style;
    TextEffect m_effect;
    std::optional<TextLanguage> m_language;
    /// What `<sprite=N>` draws.
    std::vector<std::shared_ptr<Sprite>> m_sprites;

    /// Empty while no character is tinted.
    std::vector<Color> m_tints;
    mutable std::optional<Typeset> m_typeset;
    Subject<> m_textChanged;
};

} // namespace Engine
