#pragma once
// Loads the game's built pictures and sounds by name, once each, and hands out shared copies.
// A missing name gives nullptr and a single log line. Once a scene is built, whatever only the cache
// still holds is forgotten (the draw pass asks for that), so pictures of scenes left behind are freed.

#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

class Resources {
  public:
    // "Textures/<name>.png"
    static std::shared_ptr<Texture> LoadTexture(const std::string& name);
    // "Sprites/<name>.png" as a whole-texture sprite
    static std::shared_ptr<Sprite> LoadSprite(const std::string& name);
    // "Sounds/<name>.wav"
    static std::shared_ptr<AudioClip> LoadAudioClip(const std::string& name);
    // Forgets every picture and sound nothing but the cache holds; misses stay remembered.
    static void ReleaseUnused();
    // Forgets the names found missing, so they are looked up again: files that arrive later (the
    // web build downloads most of its data while the first scene plays) are then found.
    static void ForgetMisses();
    // Forgets the cache (tests).
    static void Clear();
};
