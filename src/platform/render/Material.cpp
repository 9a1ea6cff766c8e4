/*
 * Keeps the colours, floats and textures of a material under property names. "_Color" and
 * "_MainTex" lead to the public fields, so setting by name and setting the field change one value;
 * other names live in the maps. Reads use find, so asking for an unset name adds no entry and
 * gives the default: white, 0 or null.
 */
#include "platform/render/Material.h"

void Material::SetColor(const std::string& property, Color c) {
    if (property == "_Color")
        color = c;
    else
        colors_[property] = c;
}

Color Material::GetColor(const std::string& property) const {
    if (property == "_Color") return color;
    auto it = colors_.find(property);
    return it == colors_.end() ? Color::white() : it->second;
}

// With `color` (1, 0.5, 1, 0.8) and a tint of (0.5, 0.5, 1, 0.1) this gives (0.5, 0.25, 1, 0.8).
Color Material::DrawColor() const {
    auto it = colors_.find("_TintColor");
    if (it == colors_.end()) return color;
    const Color& t = it->second;
    return Color{color.r * t.r, color.g * t.g, color.b * t.b, color.a};
}

bool Material::HasColor(const std::string& property) const {
    return property == "_Color" || colors_.count(property) > 0;
}

void Material::SetFloat(const std::string& property, float v) {
    floats_[property] = v;
}

float Material::GetFloat(const std::string& property) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? 0.f : it->second;
}

void Material::SetTexture(const std::string& property, std::shared_ptr<Texture> t) {
    if (property == "_MainTex")
        mainTexture = std::move(t);
    else
        textures_[property] = std::move(t);
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& property) const {
    if (property == "_MainTex") return mainTexture;
    auto it = textures_.find(property);
    return it == textures_.end() ? nullptr : it->second;
}

void Material::SetTextureOffset(const std::string& property, Vector2 offset) {
    if (property == "_MainTex") mainTextureOffset = offset;
}
