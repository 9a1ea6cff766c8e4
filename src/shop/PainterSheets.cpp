/*
 * Builds a popup grid of slime textures and the tray button that shows it. Build puts the
 * painter's own texture in the first chip and the catalogue's Texture entries in the ones after
 * it, and hands each chip the painter and the popup root. A tap then changes the slime and hides
 * the popup, for a shop texture only once ShopLock::Guard finds its lock open.
 */
#include "shop/PainterSheets.h"

#include <memory>
#include <string>

#include "effects/TweenEffects.h"
#include "menus/GameSound.h"
#include "menus/SoundController.h"
#include "modes/SlimePainter.h"
#include "platform/render/Resources.h"
#include "platform/render/Texture.h"
#include "scenekit/SceneKit.h"
#include "shop/ShopCatalogue.h"
#include "shop/ShopLock.h"

using namespace SceneKit;

namespace PainterSheets {

namespace {

constexpr Vector2 kChip{130, 130};

// Where chip `i` of the picker's four-column grid sits.
Vector2 ChipSpot(int i) {
    // Integer division picks the row: chip 5 is column 1, row 1, at {-73, -104}.
    return {-219.f + 146.f * static_cast<float>(i % 4), 46.f - 150.f * static_cast<float>(i / 4)};
}

// One slime to paint on; `shopItem` is the catalogue entry of a shop texture, null for the plain one.
void Chip(Transform* panel, int i, const std::string& id, std::shared_ptr<Texture> texture,
          const ShopCatalogue::Item* shopItem, Ref<SlimePainter> painter, Ref<GameObject> picker) {
    Button* chip = CardButton(panel, "Sheet" + id, "PanelSmall", ChipSpot(i), kChip, {});
    TexturePicture(chip->transform, "Slime", texture, {0, 4}, {96, 96});
    Picture(chip->transform, "Frame", "SlimeFrame", {0, 4}, {106, 106});
    auto use = [painter, picker, texture] {
        SoundController::Play(GameSound::ItemTap);
        if (painter) painter->ChangeSlimeTexture(texture);
        if (picker) picker->SetActive(false);
    };
    // A tap that buys only opens the lock, so `use` runs on the next tap and the picker stays up
    // after a purchase.
    if (shopItem)
        ShopLock::Guard(chip, *shopItem, use);
    else
        chip->onClick.AddListener(use);
}

}  // namespace

GameObject* Build(SceneShell& shell, SlimePainter& painter, Transform* tray) {
    Popup picker = shell.AddPopup({.name = "SheetPicker", .panelSize = {640, 500}});
    Ref<GameObject> root = picker.root;
    auto close = [root] {
        if (root) root->SetActive(false);
    };
    Label(picker.panel, "Heading", "Pick a slime to paint", {0, 176}, {560, 80}, 48);
    Ref<SlimePainter> ref = &painter;
    // The texture is read once, here, so this chip still offers the starting one after the painter
    // has changed.
    Chip(picker.panel, 0, "Plain", painter.SlimeTexture, nullptr, ref, root);
    // Counts textures only, so the skipped toppings leave no gap in the grid.
    int i = 1;
    for (const ShopCatalogue::Item& item : ShopCatalogue::Items())
        if (item.kind == ShopCatalogue::Kind::Texture)
            Chip(picker.panel, i++, item.id, Resources::LoadTexture(item.picture), &item, ref, root);
    IconButton(picker.panel, "SheetCloseButton", "ButtonClose", {270, 212}, 96, close);
    Button* open =
        IconButton(tray, "SheetButton", "ModeClassic", {-280, 266}, 112, [root] { root->SetActive(true); });
    open->gameObject->AddComponent<ItemsScaleEffect>(1.06f, 0.8f);
    return picker.root;
}

}  // namespace PainterSheets
