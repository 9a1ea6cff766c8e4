/*
 * Makes a created slime selectable: Start reads the textures from its images and wires the button,
 * and a click hands the look to classic play.
 */
#include "making/CreateSlimeType.h"

#include "classic/CreatedSlimeClassicPlay.h"
#include "menus/ModeSelection.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "state/SlimeDataManager.h"

void CreateSlimeType::Start() {
    if (RawImage* slime = CreatedSlime.Get(gameObject)) CurrentSlimeTexture = slime->texture;
    if (RawImage* decoration = CreatedDecoration.Get(gameObject))
        CurrentDecorationTexture = decoration->texture;
    // Wired here rather than in the template, so each copy's button calls its own handler.
    if (Button* button = GetComponent<Button>())
        button->onClick.AddListener([this] { CreatedSlimeButtonClicked(); });
}

void CreateSlimeType::CreatedSlimeButtonClicked() {
    // Both singletons, this one and ModeSelection, must exist by the time of a click. The look and
    // the flag are set before ModeSelection is told, so they are ready when it acts.
    CreatedSlimeClassicPlay& holder = *CreatedSlimeClassicPlay::instance;
    holder.CurrentSlimeTexture = CurrentSlimeTexture;
    holder.CurrentDecorationTexture = CurrentDecorationTexture;
    holder.CurrentDecoration_PrefabName = CurrentDecorationPrefabName;
    SlimeDataManager::SlimeCreated_ClassicPlay = true;
    ModeSelection::instance->CreatedSlimeButtonClicked();
}

std::unique_ptr<Component> CreateSlimeType::Clone() const {
    // Both references are remembered against this object before the copy is made; Start later
    // looks them up on its own object.
    CreatedSlime.Remember(gameObject);
    CreatedDecoration.Remember(gameObject);
    return Cloneable<CreateSlimeType>::Clone();
}
