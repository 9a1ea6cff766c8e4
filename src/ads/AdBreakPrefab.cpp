/*
 * Builds the ad break's object tree in code: a root with the adsManager, a canvas holding the
 * dimmer and the card, and a separate object for the network calls. AdBreakPrefab stores both
 * children in the manager's fields and leaves them switched off, so nothing shows until one is
 * activated. The card's message is chosen anew on each activation, not when the tree is built.
 */
#include "ads/AdBreakPrefab.h"

#include "ads/adsManager.h"
#include "ads/callingAdsFun.h"
#include "platform/core/Engine.h"
#include "platform/render/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

// Above every scene canvas.
constexpr int kOverlaySortingOrder = 1000;
constexpr Color kPlum{0.29f, 0.17f, 0.31f, 1.f};

RectTransform* Centered(GameObject* o, Vector2 position, Vector2 size) {
    auto* r = o->AddComponent<RectTransform>();
    r->anchoredPosition = position;
    r->sizeDelta = size;
    return r;
}

Text* Label(Transform* parent, const char* name, const char* words, float size, Vector2 position) {
    GameObject* o = GameObject::Create(name, parent);
    // The box follows the font: size 56 gives a height of 89.6 and size 30 gives 48. The width of
    // 440 leaves 40 on each side of the 520-wide card.
    Centered(o, position, {440.f, size * 1.6f});
    auto* text = o->AddComponent<Text>();
    text->text = words;
    text->fontSize = size;
    text->alignment = TextAnchor::MiddleCenter;
    text->color = kPlum;
    return text;
}

// Picks the card's line each time the break shows, from what the scene below holds.
class AdBreakLine : public Cloneable<AdBreakLine> {
  public:
    // Looks for an object named "VectorGrid" at the moment of switching on, so the same overlay
    // suits whichever scene is loaded. Renaming that object would silently bring back the neutral
    // line.
    void OnEnable() override {
        if (Text* text = GetComponent<Text>())
            text->text = GameObject::Find("VectorGrid") ? kAdBreakSlimeLine : kAdBreakNeutralLine;
    }
};

GameObject* BuildOverlay(Transform* parent) {
    GameObject* canvasObject = GameObject::Create("AdCanvas", parent);
    canvasObject->AddComponent<RectTransform>();
    canvasObject->AddComponent<Canvas>()->sortingOrder = kOverlaySortingOrder;
    canvasObject->AddComponent<CanvasScaler>();

    GameObject* dim = GameObject::Create("Dim", canvasObject->transform);
    dim->AddComponent<RectTransform>()->Stretch();
    dim->AddComponent<Image>()->color = Color{0.12f, 0.05f, 0.14f, 0.72f};  // catches every tap

    GameObject* card = GameObject::Create("Card", canvasObject->transform);
    Centered(card, {}, {520.f, 340.f});
    card->AddComponent<Image>()->sprite = Resources::LoadSprite("PanelSmall");
    Label(card->transform, "Title", "Ad break", 56.f, {0.f, 70.f});
    // AdBreakLine goes on the label's own object because it finds its Text through GetComponent;
    // on the card it would change nothing.
    Label(card->transform, "Message", kAdBreakNeutralLine, 30.f, {0.f, -30.f})
        ->gameObject->AddComponent<AdBreakLine>();
    return canvasObject;
}

}  // namespace

GameObject* AdBreakPrefab(Transform* parent) {
    Engine::BuildScope scope;  // Awake once every field is in place
    GameObject* root = GameObject::Create("adsManager", parent);
    auto* ads = root->AddComponent<adsManager>();
    ads->canvasObject = BuildOverlay(root->transform);
    ads->adsObject = GameObject::Create("AdsObject", root->transform);
    ads->canvasObject->SetActive(false);
    ads->adsObject->SetActive(false);
    // Added while switched off, so only a break's switching it on and off reaches the networks.
    ads->adsObject->AddComponent<callingAdsFun>();
    return root;
}
