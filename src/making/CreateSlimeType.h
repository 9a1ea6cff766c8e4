#pragma once
// The pick handler on one item of the hub's list of the player's slimes (on the item's first
// child). When the item starts it takes the slime and decoration pictures its raw images show; a tap
// hands them, with the decoration template name the hub gave it, to classic play and leaves the hub.

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/TreeRef.h"

class Texture;

class CreateSlimeType : public Cloneable<CreateSlimeType> {
  public:
    // The item's slime picture and its (first) decoration picture. Tree references, so that every
    // copy of the item template reads its own pictures.
    TreeRef<RawImage> CreatedSlime;
    TreeRef<RawImage> CreatedDecoration;
    std::shared_ptr<Texture> CurrentSlimeTexture;
    std::shared_ptr<Texture> CurrentDecorationTexture;
    // Filled in by the hub when it builds the item.
    std::string CurrentDecorationPrefabName;

    void Start() override;
    // The item's button action: the slime goes to CreatedSlimeClassicPlay, then the hub leaves.
    void CreatedSlimeButtonClicked();

    std::unique_ptr<Component> Clone() const override;
};
