#include "menus/SoundControllerPrefab.h"

#include <string>

#include "menus/GameSound.h"
#include "menus/SoundController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/render/Resources.h"

namespace {

constexpr const char* kMusicClip = "Music";

}  // namespace

GameObject* SoundControllerPrefab(Transform* parent) {
    Engine::BuildScope scope;  // Awake and OnEnable once every field is in place
    GameObject* root = GameObject::Create("SoundController", parent);
    auto* service = root->AddComponent<SoundController>();

    GameObject* music = GameObject::Create("BgSound", root->transform);
    auto* bg = music->AddComponent<AudioSource>();
    bg->clip = Resources::LoadAudioClip(kMusicClip);
    bg->loop = true;
    bg->volume = 0.6f;        // under the game sounds, which carry the feedback
    bg->playOnAwake = false;  // the service starts it once the stored setting is applied
    service->BgSound = music;

    for (size_t n = 0; n < kGameSoundCount; ++n) {
        GameObject* holder = GameObject::Create("GameSound" + std::to_string(n), root->transform);
        holder->AddComponent<AudioSource>()->clip = Resources::LoadAudioClip(kGameSoundNames[n]);
        service->GameSounds.push_back(holder);
    }
    return root;
}
