/*
 * Looks up sprites, textures, sounds, materials and object templates by name, and logs a warning
 * for a name that yields nothing. Sprites, textures and sounds go straight to Resources, while
 * materials and templates come from two process-wide maps that the Register methods fill and Clear
 * empties. Template lookups try the map first, so a registered entry wins over the built-in or
 * sprite-made fallback.
 */
#include "slime/ResMgr.h"

#include <algorithm>
#include <map>

#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/render/Resources.h"
#include "platform/render/SpriteRenderer.h"

namespace {
// Built on first call, so registration works even from another file's static initialiser.
std::map<std::string, Prefab>& Templates() {
    static std::map<std::string, Prefab> t;
    return t;
}
std::map<std::string, std::function<std::shared_ptr<Material>()>>& Materials() {
    static std::map<std::string, std::function<std::shared_ptr<Material>()>> m;
    return m;
}
void Missing(const std::string& path) {
    Log::WarnOnce("ResMgr." + path, "ResMgr: no resource '" + path + "'");
}
}  // namespace

std::shared_ptr<Sprite> ResMgr::GetSprite(const std::string& name) {
    auto s = Resources::LoadSprite(name);
    if (!s) Missing("Sprites/" + name);
    return s;
}

std::shared_ptr<Texture> ResMgr::GetTexture2D(const std::string& name) {
    auto t = Resources::LoadTexture(name);
    if (!t) Missing("Textures/" + name);
    return t;
}

std::shared_ptr<AudioClip> ResMgr::GetAudio(const std::string& name) {
    auto c = Resources::LoadAudioClip(name);
    if (!c) Missing("Sounds/" + name);
    return c;
}

// The map holds factories, so each call runs the registered one again; an empty function counts as
// missing.
std::shared_ptr<Material> ResMgr::GetMaterial(const std::string& name) {
    auto it = Materials().find(name);
    if (it == Materials().end() || !it->second) {
        Missing("Materials/" + name);
        return nullptr;
    }
    return it->second();
}

Prefab ResMgr::GetTemplate(const std::string& name) {
    auto it = Templates().find(kTemplateFolder + name);
    if (it != Templates().end()) return it->second;
    // The simulator screens' decoration piece: a sprite object that takes its picture from the
    // "effect" texture it is placed with.
    if (name == "Effect") return SpriteDecoration(nullptr);
    Missing(kTemplateFolder + name);
    return nullptr;
}

Prefab ResMgr::GetDecorationTemplate(const std::string& name) {
    auto it = Templates().find(kDecorationFolder + name);
    if (it != Templates().end()) return it->second;
    // Checked before the name reaches the sprite loader; a registered template has already
    // returned above, whatever its name.
    if (!Assets::IsSafeName(name) || name.empty()) {
        Missing(kDecorationFolder + name);
        return nullptr;
    }
    auto sprite = Resources::LoadSprite(name);
    if (!sprite) {
        Missing(kDecorationFolder + name);
        return nullptr;
    }
    Prefab made = SpriteDecoration(sprite);
    // Kept under the same key a registration would use, so later calls skip the load until Clear;
    // failures are not stored and are tried again.
    Templates()[kDecorationFolder + name] = made;
    return made;
}

Prefab ResMgr::SpriteDecoration(std::shared_ptr<Sprite> sprite) {
    // The prefab holds a share of the sprite, keeping it alive as long as any copy of the prefab
    // exists.
    return [sprite](Transform* parent) {
        GameObject* o = GameObject::Create(sprite ? sprite->name : "Decoration", parent);
        auto* r = o->AddComponent<SpriteRenderer>();
        r->sprite = sprite;
        r->sortingOrder = kDecorationSortingOrder;
        r->material->name = "Decoration";
        FitDecoration(*o);
        return o;
    };
}

// Scales uniformly by the longer side: a 200 by 100 picture gets kDecorationSize / 200. With no
// renderer or a zero size the scale is 1, which avoids dividing by zero.
void ResMgr::FitDecoration(GameObject& decoration) {
    auto* r = decoration.GetComponent<SpriteRenderer>();
    const Vector2 size = r ? r->size() : Vector2{};
    const float longer = std::max(size.x, size.y);
    const float scale = longer > 0 ? kDecorationSize / longer : 1.f;
    decoration.transform->localScale = {scale, scale, scale};
}

// The path must include the folder prefix that the getters prepend; registering it again replaces
// the entry.
void ResMgr::RegisterTemplate(const std::string& path, Prefab prefab) {
    Templates()[path] = std::move(prefab);
}

void ResMgr::RegisterMaterial(const std::string& name, std::function<std::shared_ptr<Material>()> make) {
    Materials()[name] = std::move(make);
}

void ResMgr::Clear() {
    Templates().clear();
    Materials().clear();
}
