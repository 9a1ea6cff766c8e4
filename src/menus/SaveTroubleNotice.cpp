/*
 * Turns the store's report of a failed save into a card on its own canvas, which removes itself
 * after a few seconds.
 */
#include "menus/SaveTroubleNotice.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIFactory.h"
#include "scenekit/SceneKit.h"

using namespace SceneKit;

namespace {
// Above every scene's canvases, the loading screen included.
constexpr int kNoticeSortingOrder = 1000;
}  // namespace

void SaveTroubleNotice::Install() {
    PlayerPrefs::OnSaveTrouble([] { Show(); });
}

GameObject* SaveTroubleNotice::Show() {
    Canvas* canvas = UIFactory::CreateCanvas("SaveTroubleCanvas", kNoticeSortingOrder);
    GameObject* root = canvas->gameObject;
    DontDestroyOnLoad(root);
    GameObject* card = Group(canvas->transform, "SaveTroubleCard", {}, {660, 200});
    Pin(card, {0.5f, 1.f}, {0, -260});
    Plate(card->transform, "Panel", "PanelWide", {}, {660, 200});
    Picture(card->transform, "SadSlime", "CharacterSad", {-250, 0}, {130, 130});
    Paragraph(card->transform, "SaveTroubleText", kText, {70, 0}, {460, 150}, 32.f);
    // The timer sits on the canvas root, so destroying its object takes the whole card with it.
    root->AddComponent<SaveTroubleNotice>();
    return root;
}

void SaveTroubleNotice::Update() {
    // Unscaled time keeps the countdown going while the game's time scale is zero.
    shownFor_ += Time::unscaledDeltaTime;
    if (shownFor_ >= kShownSeconds) Destroy(gameObject);
}
