/*
 * Builds the item cards of the making scene from tables of names and from the shop's catalogue.
 * Catalogue makes no cards itself: it fills the record with functions that each remember one entry
 * and build its card when called with a parent. Each builder makes the button and its pictures,
 * adds the component that holds the pick's data, and then ties the tap to that component. The
 * numbers given to the click handlers are palette indexes for colours and running positions for
 * decorations.
 */
#include "making/MySlimeModeItems.h"

#include "making/QuestSlimeColorType.h"
#include "making/QuestSlimeDecorationType.h"
#include "making/QuestSlimeType.h"
#include "platform/core/Errors.h"
#include "platform/render/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "scenekit/SceneKit.h"
#include "shop/ShopCatalogue.h"
#include "shop/ShopLock.h"
#include "state/ColorCode.h"
#include "state/GameCatalogue.h"
#include "state/SlimePalettes.h"

using namespace SceneKit;

namespace MySlimeModeItems {

namespace {

// Four kind cards fit the row side by side, so none starts cut off at the row's edge.
constexpr Vector2 kKindCard{150, 230};
// In the 690 wide rows of ItemRow, with gaps of 14 and 10 of padding at each end, four of these
// take 590 and five take 736, so from the fifth card on the row has to scroll.
constexpr Vector2 kSmallCard{132, 150};

// A card button with the pressed look; `onClick` gets the item's own component once it is made.
Button* Card(Transform* parent, const std::string& name, Vector2 size, const char* background) {
    Button* card = UIFactory::CreateButton(name, parent, {}, size, Resources::LoadSprite(background));
    card->transition = Selectable::Transition::Scale;
    card->pressedScale = 0.92f;
    return card;
}

GameObject* KindItem(Transform* parent, const Kind& kind) {
    Button* card = Card(parent, std::string("Kind") + kind.id, kKindCard, "PanelSmall");
    RawImage* slime =
        UIFactory::CreateElement("Slime", card->transform, {0, 26}, {112, 112})->AddComponent<RawImage>();
    slime->texture = Resources::LoadTexture(kind.texture);
    // The pictures lie over the button, so they must not catch the tap meant for it; the other
    // cards do the same.
    slime->raycastTarget = false;
    UIFactory::CreateImage("Frame", card->transform, {0, 26}, {124, 124}, Resources::LoadSprite("SlimeFrame"))
        ->raycastTarget = false;
    // On the card's face, clear of the rim the card's art has along its bottom.
    Label(card->transform, "Label", kind.label, {0, -57}, {130, 42}, 28);
    auto* item = card->gameObject->AddComponent<QuestSlimeType>();
    item->SlimeTypeID = kind.id;
    item->SlimeTypeTexture = Sprite::Create(slime->texture, kind.texture);
    item->ClearGlue = kind.clearGlue, item->WhiteGlue = kind.whiteGlue;
    item->ClassicGlue = kind.classic, item->MixGlue = kind.mix;
    Ref<QuestSlimeType> self = item;
    card->onClick.AddListener([self] { self->OnClickSlimeType(); });
    return card->gameObject;
}

GameObject* ColourItem(Transform* parent, int nIndex) {
    const Color colour = ColorFromCode(At(SlimePalettes::kMain, nIndex));
    Button* card = Card(parent, "Colour" + std::to_string(nIndex), kSmallCard, "PanelSmall");
    Image* drop = UIFactory::CreateImage("Drop", card->transform, {0, 4}, {96, 112},
                                         Resources::LoadSprite("DropFill"), colour);
    drop->raycastTarget = false;
    UIFactory::CreateImage("Shine", card->transform, {0, 4}, {96, 112}, Resources::LoadSprite("DropShine"))
        ->raycastTarget = false;
    auto* item = card->gameObject->AddComponent<QuestSlimeColorType>();
    // Set first, because the texture is loaded by this name and the sprite carries it too.
    item->SlimeColorID = ColourID(nIndex);
    item->SlimeColor_Texture = Resources::LoadTexture(item->SlimeColorID);
    item->SlimeColor_TextureSprite = Sprite::Create(item->SlimeColor_Texture, item->SlimeColorID);
    item->SlimeCurrentColor = colour;
    Ref<QuestSlimeColorType> self = item;
    card->onClick.AddListener([self, nIndex] { self->OnClickColor(nIndex); });
    return card->gameObject;
}

// A slime texture from the shop: the card shows the pattern, and the slime is stirred white (palette
// entry 5) before it takes the pattern, as a plain colour's slime takes its own colour.
GameObject* TextureColourItem(Transform* parent, const ShopCatalogue::Item& shopItem) {
    constexpr int kWhite = 5;
    Button* card = Card(parent, std::string("Colour") + shopItem.id, kSmallCard, "PanelSmall");
    auto texture = Resources::LoadTexture(shopItem.picture);
    TexturePicture(card->transform, "Pattern", texture, {0, 6}, {104, 104});
    UIFactory::CreateImage("Frame", card->transform, {0, 6}, {114, 114}, Resources::LoadSprite("SlimeFrame"))
        ->raycastTarget = false;
    auto* item = card->gameObject->AddComponent<QuestSlimeColorType>();
    // The identifier is the shop id, while the texture was loaded by the item's picture name; the
    // two need not be equal.
    item->SlimeColorID = shopItem.id;
    item->SlimeColor_Texture = texture;
    item->SlimeColor_TextureSprite = Sprite::Create(texture, shopItem.id);
    item->SlimeCurrentColor = ColorFromCode(At(SlimePalettes::kMain, kWhite));
    Ref<QuestSlimeColorType> self = item;
    // Each shop texture passes 5, so the index cannot tell one from another; SlimeColorID and the
    // texture can.
    ShopLock::Guard(card, shopItem, [self] { self->OnClickColor(kWhite); });
    return card->gameObject;
}

// A decoration card; a shop topping's card keeps its lock until the topping is bought.
GameObject* DecorationItem(Transform* parent, const std::string& name, int nIndex,
                           const ShopCatalogue::Item* shopItem = nullptr) {
    // One name serves as object name suffix, sprite name, identifier and template name, so
    // renaming a decoration changes all four.
    Button* card = Card(parent, "Decoration" + name, kSmallCard, "PanelSmall");
    auto icon = Resources::LoadSprite(name);
    UIFactory::CreateImage("Icon", card->transform, {0, 0}, {104, 104}, icon)->raycastTarget = false;
    auto* item = card->gameObject->AddComponent<QuestSlimeDecorationType>();
    item->Decoration_ID = name;
    item->Decoration_Icon = icon;
    item->Decoration_PrefabName = name;
    // A sprite that failed to load leaves the texture null, and the card is still made.
    item->Decoration_PrefabTexture = icon ? icon->texture : nullptr;
    Ref<QuestSlimeDecorationType> self = item;
    auto use = [self, nIndex] { self->OnClickDecoration(nIndex); };
    if (shopItem)
        ShopLock::Guard(card, *shopItem, use);
    else
        card->onClick.AddListener(use);
    return card->gameObject;
}

}  // namespace

const std::vector<Kind>& Kinds() {
    // Each row sets exactly one of the four flags, in the order clear, white, classic, mix. The id
    // goes into the object name and SlimeTypeID, while the label is only what the card shows:
    // WhiteGlue reads as Milky.
    static const std::vector<Kind> kinds = {
        {"ClearGlue", "Clear", "ClearSlime", true, false, false, false},
        {"WhiteGlue", "Milky", "WhiteSlime", false, true, false, false},
        {"Classic", "Classic", "ClassicSlime", false, false, true, false},
        {"Mix", "Mix", "MixSlime", false, false, false, true},
    };
    return kinds;
}

const std::vector<int>& ColourIndexes() {
    // Every entry of the palette but white (5), which the clear and milky kinds already are.
    static const std::vector<int> indexes = {6, 7, 11, 12, 2, 17, 19, 13, 16, 3, 1, 18, 15, 4, 9, 8, 10, 14};
    return indexes;
}

// ColourItem uses the result both as the identifier and to load the texture, so it has to be the
// name of a texture resource.
std::string ColourID(int nIndex) {
    return GameCatalogue::ColorTexture(nIndex);
}

const std::vector<std::string>& Decorations() {
    static const std::vector<std::string> names = {
        "Strawberry", "Bee",      "Unicorn",  "Bunny",  "Cat",   "Panda",   "LadyBug",
        "Penguin",    "Duckling", "Owl",      "Turtle", "Ghost", "SnowMan", "CoffeeBean",
        "Cereal",     "OmNom",    "FriedEgg", "Carrot", "Lips",  "Sun"};
    return names;
}

SlimeMakingGamePlay::MySlimeLoadData Catalogue() {
    SlimeMakingGamePlay::MySlimeLoadData data;
    data.Slime = "Gloop";
    for (const Kind& kind : Kinds())
        data.SlimeType_Prefabs.push_back([kind](Transform* parent) { return KindItem(parent, kind); });
    for (int nIndex : ColourIndexes())
        data.SlimeColor_Prefabs.push_back([nIndex](Transform* parent) { return ColourItem(parent, nIndex); });
    // Decorations count from 1. The capture runs n++ when the function is made, not when the card
    // is built, so the number is fixed: the 20 names take 1 to 20 and the first shop topping gets
    // 21.
    int n = 1;
    for (const std::string& name : Decorations())
        data.SlimeDecoration_Prefabs.push_back(
            [name, i = n++](Transform* parent) { return DecorationItem(parent, name, i); });
    // The shop's items follow the ones every player has: bought ones to pick, the others locked.
    for (const ShopCatalogue::Item& item : ShopCatalogue::Items()) {
        // The stored functions keep this pointer, so the shop's item list must outlive them and
        // must not move its elements.
        const ShopCatalogue::Item* shopItem = &item;
        // Whatever is not a Texture goes to the decoration row, so a new shop kind would land
        // there too. Textures use up no decoration number.
        if (item.kind == ShopCatalogue::Kind::Texture)
            data.SlimeColor_Prefabs.push_back(
                [shopItem](Transform* parent) { return TextureColourItem(parent, *shopItem); });
        else
            data.SlimeDecoration_Prefabs.push_back([shopItem, i = n++](Transform* parent) {
                // A topping's id is also the name its sprite is loaded by.
                return DecorationItem(parent, shopItem->id, i, shopItem);
            });
    }
    return data;
}

}  // namespace MySlimeModeItems
