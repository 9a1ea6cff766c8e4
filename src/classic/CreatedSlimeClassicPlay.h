#pragma once
// Carries the saved created slime that the player picked in the hub to classic play. One per run:
// the first one keeps itself across scene loads, later copies remove their own object.

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Texture.h"

class CreatedSlimeClassicPlay : public Component {
  public:
    static inline Ref<CreatedSlimeClassicPlay> instance;

    std::shared_ptr<Texture> CurrentSlimeTexture;
    std::shared_ptr<Texture> CurrentDecorationTexture;
    std::string CurrentDecoration_PrefabName;

    void Awake() override;
};

// The holder on an object of its own (for the scenes that may need it first).
GameObject* CreatedSlimeClassicPlayPrefab(Transform* parent = nullptr);
