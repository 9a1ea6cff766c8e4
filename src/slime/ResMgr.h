#pragma once
// Named game resources by folder: sprites, textures, sounds, materials and object templates.
// Pictures and sounds come from the built assets (through Resources); object templates are prefab
// functions registered under their folder path ("Prefabs/<name>", decoration templates under
// "Prefabs/Decoration/<name>"). A decoration name that nobody registered becomes a template built
// from the sprite "Sprites/<name>.png". Anything missing gives nullptr (an empty Prefab) and is
// logged once.

#include <functional>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

class ResMgr {
  public:
    static inline const std::string kTemplateFolder = "Prefabs/";
    static inline const std::string kDecorationFolder = "Prefabs/Decoration/";
    // World size of a decoration's longer side, in the slime's units.
    static constexpr float kDecorationSize = 0.62f;
    // Decorations draw above the slime body.
    static constexpr int kDecorationSortingOrder = 5;

    static std::shared_ptr<Sprite> GetSprite(const std::string& name);
    static Prefab GetTemplate(const std::string& name);
    static Prefab GetDecorationTemplate(const std::string& name);
    static std::shared_ptr<Texture> GetTexture2D(const std::string& name);
    static std::shared_ptr<Texture> GetTexture(const std::string& name) { return GetTexture2D(name); }
    // A fresh material instance made by the factory registered as "Materials/<name>".
    static std::shared_ptr<Material> GetMaterial(const std::string& name);
    static Prefab GetCell(const std::string& name) { return GetTemplate(name); }
    static std::shared_ptr<AudioClip> GetAudio(const std::string& name);

    // Registers an object template under a full path such as "Prefabs/Effect".
    static void RegisterTemplate(const std::string& path, Prefab prefab);
    static void RegisterMaterial(const std::string& name, std::function<std::shared_ptr<Material>()> make);
    // Forgets every registration (tests).
    static void Clear();

    // The template a decoration sprite becomes: a sprite object with its own tintable material.
    static Prefab SpriteDecoration(std::shared_ptr<Sprite> sprite);
    // Scales a sprite decoration so its longer side is kDecorationSize.
    static void FitDecoration(GameObject& decoration);
};
