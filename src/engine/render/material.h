#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/asset.h"
#include "engine/base/color.h"
#include "engine/base/enum.h"
#include "engine/render/texture.h"

namespace Engine {

class Fields;

/// Toon has two tones, a rim of light and an outline; Unlit shows the colours as they are.
ENGINE_ENUM(Shader, Toon, Unlit);

ENGINE_ENUM(Blend, Opaque, Transparent, Additive);

/// Which faces are left out.
ENGINE_ENUM(Cull, Back, Front, None);

/// Everything that decides how a surface is drawn. The names in quotes are those of files and of Material's accessors.
struct Surface {
    static constexpr int OPAQUE_QUEUE = 2000;
    static constexpr int TRANSPARENT_QUEUE = 3000;

    Shader shader = Shader::Toon;
    Blend blend = Blend::Opaque;
    Cull cull = Cull::Back;
    std::optional<int> queue; ///< Lower is drawn earlier. By default it follows from the blend.
    bool depthTest = true;
    bool fog = true;

    std::shared_ptr<Texture> mainTexture;    ///< "_MainTex"
    Color color{1, 1, 1, 1};                 ///< "_Color" multiplies the texture and the vertex colours.
    float alpha = 1;                         ///< "_Alpha" dithers an opaque surface away and thins a blended one.
    float cutoff = 0;                        ///< "_Cutoff": what has less alpha than this is not drawn.
    float outline = 0;                       ///< "_Outline": 0.1 is a fine line.
    float outlineScale = 1;                  ///< "_OutlineScale": 0 spares a part when its whole model is outlined.
    Color outlineColor{0.2f, 0.2f, 0.2f, 1}; ///< "_OutlineColor"
    Color shadeColor{1, 1, 1, 1};            ///< "_ShadeColor" tints the ambient light on the shaded side.
    float shadeThreshold = 0.05f;            ///< "_ShadeThreshold": the cosine to the light at which shade begins.
    float shadeSoftness = 0.08f;             ///< "_ShadeSoftness": half the width of that step.
    float rim = 0.2f;                        ///< "_Rim": how much light catches the silhouette.

    int Queue() const { return queue.value_or(blend == Blend::Opaque ? OPAQUE_QUEUE : TRANSPARENT_QUEUE); }

    bool operator==(const Surface&) const = default;
};

/// A surface that renderers share: an asset, a part of a model or a field's settings in place. To change one object
/// alone, give it a copy. Reading a property that does not exist gives zero, and setting one does nothing.
class Material : public Asset {
public:
    Material() = default;
    explicit Material(Surface surface, std::string name = {})
        : m_surface(std::move(surface)), m_name(std::move(name)) {}

    std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(m_surface, m_name); }

    void Describe(Fields& fields);

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, const Color& value);

    /// Null draws as white.
    const std::shared_ptr<Texture>& MainTexture() const { return m_surface.mainTexture; }
    void SetMainTexture(std::shared_ptr<Texture> texture) { m_surface.mainTexture = std::move(texture); }

    const Surface& Settings() const { return m_surface; }
    Surface& Settings() { return m_surface; }

private:
    Surface m_surface;
    std::string m_name;
};

} // namespace Engine
