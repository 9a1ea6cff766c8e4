#pragma once
// A decoration item of the making scene's and the quest's decoration rows (see QuestSlimeType.h).

#include <memory>
#include <string>

#include "platform/core/Component.h"

struct Sprite;
class Texture;

class QuestSlimeDecorationType : public Cloneable<QuestSlimeDecorationType> {
  public:
    std::string Decoration_ID;
    std::shared_ptr<Sprite> Decoration_Icon;
    // The decoration resource the slime grid scatters.
    std::string Decoration_PrefabName;
    std::shared_ptr<Texture> Decoration_PrefabTexture;

    // The item's button action; `nIndex` is passed on to the grid's decoration placement.
    void OnClickDecoration(int nIndex);
};
