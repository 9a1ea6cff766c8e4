#pragma once
// The slime the player has just made (and the ones made earlier in this run), kept across scene
// loads so the making end panel's "Let's play" can hand it to classic play. One per run: the first
// one keeps itself, later copies remove their own object.
//
// Record n is "TextureID" + n (the colour), "DecorationID" + n and "DecorationPrefabName" + n;
// "MakeLevel" is the newest record's number.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Texture.h"

class MySlimeCreated : public Component {
  public:
    static inline Ref<MySlimeCreated> instance;

    std::string CurrentCreatedSlime_ID;
    std::shared_ptr<Texture> CurrentCreatedSlime_Texture;
    std::string CurrentDecorationCreated_ID;
    std::shared_ptr<Texture> CurrentDecorationCreated_Texture;
    std::string CurrentDecorationCreated_PrfabName;
    std::vector<std::string> CreatedSlimeIDs;
    std::vector<std::shared_ptr<Texture>> CreatedSlimeTextures;
    std::vector<std::string> CreatedDecorationIDs;
    std::vector<std::shared_ptr<Texture>> CreatedDecorationTextures;

    void Awake() override;

    // Stores the slime just made (the picks of the scene's shared-state holder) as the next record:
    // its three keys and "MakeLevel" are written together, so they reach the store in one flush and
    // a record is there completely or not at all.
    void SetSlimeCreatedData();
    // The number the next record takes: 0 for the first slime ever, else "MakeLevel" + 1.
    static int NextRecordNumber();
};

GameObject* MySlimeCreatedPrefab(Transform* parent = nullptr);
