/*
 * Fills a cross-promotion tile from cpManager's links. Start may set the fetch going, Update polls
 * until the link is ready and then copies its picture and text once, and CrossPromotionTile builds
 * the holder with the tile under it.
 */
#include "ads/LoadCp.h"

#include "ads/cpManager.h"
#include "platform/device/Browser.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "scenekit/SceneKit.h"

using namespace SceneKit;

void LoadCp::Start() {
    if (tile) tile->SetActive(false);
    // An id that cpManager does not have starts no fetch.
    if (cpManager::instance && cpManager::instance->Has(CpID) && !cpManager::instance->Ready(CpID))
        cpManager::instance->StartFetching();  // nothing when it is already under way or done
}

void LoadCp::Update() {
    if (shown_ || !cpManager::instance || !cpManager::instance->Ready(CpID)) return;
    const cpManager::Links& link = cpManager::instance->_links[CpID];
    picture->texture = link.CpTexture;
    // A link without a text is captioned with its name.
    caption->text = link.text.empty() ? link.name : link.text;
    tile->SetActive(true);
    shown_ = true;
}

void LoadCp::OnClick() {
    if (cpManager::instance && cpManager::instance->Ready(CpID))
        Browser::OpenURL(cpManager::instance->_links[CpID].Link);
}

LoadCp* CrossPromotionTile(Transform* parent, const std::string& name, int id, Vector2 position) {
    GameObject* holder = Group(parent, name, position, {200, 250});
    auto* cp = holder->AddComponent<LoadCp>();
    cp->CpID = id;
    Button* tile =
        CardButton(holder->transform, name + "Tile", "PanelSmall", {}, {200, 250}, [cp] { cp->OnClick(); });
    cp->tile = tile->gameObject;
    // There is no texture yet; Update sets it, and the caption, before it switches the tile on.
    cp->picture = TexturePicture(tile->transform, name + "Picture", nullptr, {0, 30}, {150, 150});
    cp->caption = Label(tile->transform, name + "Caption", "", {0, -74}, {176, 40}, 24);
    cp->tile->SetActive(false);
    return cp;
}
