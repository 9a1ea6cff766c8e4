#pragma once
// The slime items that the making scene and the quest challenge show in their scrolling rows: a
// kind (clear glue, white glue, classic, mix), a colour and a decoration. Each is a button in an
// item template; a tap plays the pop, copies the item's fields into the scene's shared-state holder
// (SlimeDataManager) and lets the holder route the pick to whichever mode the scene runs.
//
// A kind item also raises the making controller's kind flags that its own booleans name (only ever
// to true), so a kind item in a scene without a making controller just records the pick.

#include <memory>
#include <string>

#include "platform/core/Component.h"

struct Sprite;

class QuestSlimeType : public Cloneable<QuestSlimeType> {
  public:
    std::string SlimeTypeID;
    std::shared_ptr<Sprite> SlimeTypeTexture;
    bool ClearGlue = false;
    bool WhiteGlue = false;
    bool ClassicGlue = false;
    bool MixGlue = false;

    // The item's button action.
    void OnClickSlimeType();
};
