#pragma once
// Data only: a slime's number with its look and decoration objects, for scenes that want to keep
// them together. No operation of the game reads it.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class PipPipSlimeData : public Cloneable<PipPipSlimeData> {
  public:
    int Slime_ID = 0;
    Ref<GameObject> Slime_Texture;
    Ref<GameObject> Slime_DecorationTexture;
};
