/*
 * Loads materials from YAML and gives access to their settings by name. The tables FLOATS and
 * COLORS pair each name with a member of Surface. Describe, the getters and the setters all go
 * through them, so a new row is at once a field in files and a property in code.
 */
#include "engine/render/material.h"

#include <algorithm>
#include <array>

#include "engine/assets/fields.h"

namespace Engine {
namespace {

template <class T>
struct NamedProperty {
    std::string_view name;
    T Surface::*member;
};

// These names are what files contain, so renaming one changes which entry is read.
constexpr std::array<NamedProperty<float>, 7> FLOATS{{
    {"_Alpha", &Surface::alpha},
    {"_Cutoff", &Surface::cutoff},
    {"_Outline", &Surface::outline},
    {"_OutlineScale", &Surface::outlineScale},
    {"_ShadeThreshold", &Surface::shadeThreshold},
    {"_ShadeSoftness", &Surface::shadeSoftness},
    {"_Rim", &Surface::rim},
}};

constexpr std::array<NamedProperty<Color>, 3> COLORS{{
    {"_Color", &Surface::color},
    {"_OutlineColor", &Surface::outlineColor},
    {"_ShadeColor", &Surface::shadeColor},
}};

/// Null when there is none of that name.
template <class T, std::size_t COUNT>
T Surface::*Find(const std::array<NamedProperty<T>, COUNT>& properties, std::string_view name) {
    const auto found = std::ranges::find(properties, name, &NamedProperty<T>::name);
    // A null pointer to member differs from a pointer to any real member, even the first, so
    // callers can simply test it.
    return found == properties.end() ? nullptr : found->member;
}

std::shared_ptr<Asset> Decode(const AssetSource& source) {
    // The file is read over a default Surface. The name comes from the path, not from a field:
    // "Grass.yaml" becomes "Grass".
    const auto material = std::make_shared<Material>(Surface{}, source.path.stem().string());
    ReadField(*material, source.ReadYaml(), FieldContext(source.store));
    return material;
}

// Decode is called nowhere by name; it is handed over by this object's constructor during static
// initialisation.
const AssetRegistration<Material> MATERIALS({".yaml"}, Decode);

} // namespace

void Material::Describe(Fields& fields) {
    fields("shader", m_surface.shader)("blend", m_surface.blend)("cull", m_surface.cull)("queue", m_surface.queue);
    fields("depthTest", m_surface.depthTest)("fog", m_surface.fog)("_MainTex", m_surface.mainTexture);
    for (const auto& property : FLOATS) {
        fields(property.name, m_surface.*property.member);
    }
    for (const auto& property : COLORS) {
        fields(property.name, m_surface.*property.member);
    }
}

// Only FLOATS is searched, so a colour's name such as "_Color" gives 0 here.
float Material::GetFloat(std::string_view property) const {
    const auto member = Find(FLOATS, property);
    return member ? m_surface.*member : 0;
}

// The value is stored without a range check, and every renderer that shares this material sees the
// change.
void Material::SetFloat(std::string_view property, float value) {
    if (const auto member = Find(FLOATS, property)) {
        m_surface.*member = value;
    }
}

Color Material::GetColor(std::string_view property) const {
    const auto member = Find(COLORS, property);
    return member ? m_surface.*member : Colors::CLEAR;
}

void Material::SetColor(std::string_view property, const Color& value) {
    if (const auto member = Find(COLORS, property)) {
        m_surface.*member = value;
    }
}

} // namespace Engine
