#include "making/QuestSlimeColorType.h"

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

void QuestSlimeColorType::OnClickColor(int nIndex) {
    SoundController::Play(GameSound::ItemTap);
    SlimeDataManager& holder = Holder();
    holder.SlimeColorClicked_ID = SlimeColorID;
    holder.SlimeColorClickedTexture = SlimeColor_Texture;
    holder.SlimeColorClicked_TextureSprite = SlimeColor_TextureSprite;
    holder.SlimeCurrentColor = SlimeCurrentColor;
    // The slime ends colouring looking like the colour picked, so the texture it takes then, the
    // one stored for the slime and the one shown in the end panel, hub and classic play agree.
    holder.SlimeColorClicked_CircleTexture =
        SlimeColor_CircleTexture ? SlimeColor_CircleTexture : SlimeColor_Texture;
    SlimeDataManager::ColorIconClicked = true;
    holder.SlimeColorClicked(nIndex);
}
