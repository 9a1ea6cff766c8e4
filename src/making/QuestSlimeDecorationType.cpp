#include "making/QuestSlimeDecorationType.h"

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

void QuestSlimeDecorationType::OnClickDecoration(int nIndex) {
    SoundController::Play(GameSound::ItemTap);
    SlimeDataManager& holder = Holder();
    holder.SlimeDecorationClicked_ID = Decoration_ID;
    holder.SlimeDecorationClicked_TextureSprite = Decoration_Icon;
    holder.SlimeDecorationPrfabName = Decoration_PrefabName;
    holder.SlimeDecorationClicked_Texture = Decoration_PrefabTexture;
    holder.SlimeDecorationClicked(nIndex, Decoration_PrefabName, Decoration_PrefabTexture);
}
