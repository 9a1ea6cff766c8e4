#pragma once
// A colour item of the making scene's and the quest's colour rows (see QuestSlimeType.h).

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

struct Sprite;
class Texture;

class QuestSlimeColorType : public Cloneable<QuestSlimeColorType> {
  public:
    std::string SlimeColorID;
    std::shared_ptr<Texture> SlimeColor_Texture;
    std::shared_ptr<Sprite> SlimeColor_TextureSprite;
    Color SlimeCurrentColor = Color::white();
    // The texture the slime takes when the making colouring step ends; follows the item's colour.
    std::shared_ptr<Texture> SlimeColor_CircleTexture;

    // The item's button action; `nIndex` is the colour's entry in the main palette.
    void OnClickColor(int nIndex);
};
