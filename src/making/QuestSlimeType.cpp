/*
 * Handles a tap on a slime kind by recording the pick in the shared holder and, where a making
 * controller exists, on its kind flags.
 */
#include "making/QuestSlimeType.h"

#include "making/SlimeMakingGamePlay.h"
#include "menus/GameSound.h"
#include "menus/SoundController.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "state/SlimeDataManager.h"

namespace {

// The scene's holder; a scene without one fails the tap, logged, like any missing scene reference.
SlimeDataManager& Holder() {
    return *SlimeDataManager::instance;
}

}  // namespace

void QuestSlimeType::OnClickSlimeType() {
    SoundController::Play(GameSound::ItemTap);
    SlimeDataManager& holder = Holder();
    holder.SlimeTypeClicked_ID = SlimeTypeID;
    holder.SlimeTypeClicked_Texture = SlimeTypeTexture;
    if (SlimeMakingGamePlay* making = SlimeMakingGamePlay::instance.get()) {
        if (ClearGlue) making->ClearGlueType = true;
        if (WhiteGlue) making->WhiteGlueType = true;
        if (ClassicGlue) making->ClassicType = true;
        if (MixGlue) making->MixType = true;
    }
    // Comes last because the making route ends in the controller's SlimeTypeClicked, which reads
    // the flags just raised to choose the glue and its texture.
    holder.SlimeTypeClicked();
}
