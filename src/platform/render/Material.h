#pragma once
// What a renderer draws a mesh or sprite with: a main texture with an offset, a colour, and named
// colour and float properties ("_TintColor", "_LerpValue" with "_SecondTex" for a blend of two
// pictures). Each renderer owns its own Material instance, so changing one slime changes no other.

#include <map>
#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/Texture.h"

class Material {
  public:
    std::string name;
    std::shared_ptr<Texture> mainTexture;
    Vector2 mainTextureOffset;
    Color color = Color::white();

    void SetColor(const std::string& property, Color c);
    Color GetColor(const std::string& property) const;  // white when unset ("_Color" is `color`)
    bool HasColor(const std::string& property) const;
    // What the renderers multiply a drawing by: `color` times the colour of "_TintColor". The
    // tint's alpha is left out: a tint changes the hue of what it covers, never its opacity, so a
    // faint tint code does not fade a decoration away.
    Color DrawColor() const;
    void SetFloat(const std::string& property, float v);
    float GetFloat(const std::string& property) const;                         // 0 when unset
    void SetTexture(const std::string& property, std::shared_ptr<Texture> t);  // "_MainTex" is mainTexture
    std::shared_ptr<Texture> GetTexture(const std::string& property) const;
    void SetTextureOffset(const std::string& property, Vector2 offset);  // "_MainTex" only

  private:
    std::map<std::string, Color> colors_;
    std::map<std::string, float> floats_;
    std::map<std::string, std::shared_ptr<Texture>> textures_;
};
