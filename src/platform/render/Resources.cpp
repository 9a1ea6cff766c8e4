/*
 * Caches textures, sprites and audio clips in three maps by name, each entry filled on the first
 * request. A null entry records a miss, which ReleaseUnused keeps and ForgetMisses drops. No lock
 * guards the maps, so calls must not overlap across threads.
 */
#include "platform/render/Resources.h"

#include <map>

#include "platform/core/Assets.h"

namespace {
// Misses are cached too, so a scene asking every frame for a missing picture costs one lookup.
template <class T>
using Cache = std::map<std::string, std::shared_ptr<T>>;

Cache<Texture>& Textures() {
    static Cache<Texture> c;
    return c;
}
Cache<Sprite>& Sprites() {
    static Cache<Sprite> c;
    return c;
}
Cache<AudioClip>& Clips() {
    static Cache<AudioClip> c;
    return c;
}

std::shared_ptr<Texture> LoadPicture(const std::string& folder, const std::string& name) {
    auto file = Assets::Find(folder, name, {".png", ".jpg"});
    if (file.empty()) return nullptr;
    auto t = Texture::Load(file);
    if (t) t->name = name;
    return t;
}
}  // namespace

std::shared_ptr<Texture> Resources::LoadTexture(const std::string& name) {
    // try_emplace adds a null slot only for a new name, so `fresh` marks the first request; a
    // failed load simply leaves the null there.
    auto [it, fresh] = Textures().try_emplace(name);
    if (fresh) it->second = LoadPicture("Textures", name);
    return it->second;
}

std::shared_ptr<Sprite> Resources::LoadSprite(const std::string& name) {
    auto [it, fresh] = Sprites().try_emplace(name);
    // The sprite's picture does not go through the Textures cache, so one name asked of both
    // loaders gives two Texture objects.
    if (fresh)
        if (auto t = LoadPicture("Sprites", name)) it->second = Sprite::Create(t, name);
    return it->second;
}

std::shared_ptr<AudioClip> Resources::LoadAudioClip(const std::string& name) {
    auto [it, fresh] = Clips().try_emplace(name);
    if (fresh) {
        auto file = Assets::Find("Sounds", name, {".wav", ".ogg"});
        if (!file.empty()) it->second = AudioClip::Load(file);
    }
    return it->second;
}

namespace {
template <class T>
void ForgetUnheld(Cache<T>& cache) {
    // A count of 1 is the cache's own pointer; a clip also held by a scene counts 2 and stays.
    std::erase_if(cache, [](const auto& entry) { return entry.second && entry.second.use_count() == 1; });
}
}  // namespace

void Resources::ReleaseUnused() {
    ForgetUnheld(Textures());
    ForgetUnheld(Sprites());
    ForgetUnheld(Clips());
}

void Resources::ForgetMisses() {
    auto missing = [](const auto& entry) { return !entry.second; };
    std::erase_if(Textures(), missing);
    std::erase_if(Sprites(), missing);
    std::erase_if(Clips(), missing);
}

void Resources::Clear() {
    // Current holders keep their objects; a later request for the same name loads a new one.
    Textures().clear();
    Sprites().clear();
    Clips().clear();
}
