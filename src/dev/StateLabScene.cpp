/*
 * Sets up a bowl on a table with a coin wallet and pairs of music and vibration pictures, and runs
 * a StateLab component that pays coins and asks for ad breaks. The builder first makes sure the
 * sound, ad and quest services exist, then lays out the canvas and the wallet, and adds StateLab
 * last. Each payment flies from the bowl to the wallet through CoinAnim::Instance, so the wallet
 * has to be there before StateLab starts.
 */
#include "dev/StateLabScene.h"

#include "ads/AdBreakPrefab.h"
#include "ads/adsManager.h"
#include "menus/SoundController.h"
#include "menus/SoundControllerPrefab.h"
#include "menus/SoundSettings.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/render/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "quest/QuestChallengesData.h"
#include "quest/QuestDataPrefab.h"
#include "state/CoinAnim.h"
#include "state/CoinWalletPrefab.h"

namespace {

// Pays on start and on every tap, and now and then asks for an ad break.
class StateLab : public Component, public SoundSettings {
  public:
    Ref<GameObject> CoinTarget;
    void Start() override {
        ToggleMusic();
        Pay();
        // One break a little later, so the overlay can be seen without a tap.
        Invoke([] { adsManager::instance->showAds(); }, 6.f);
    }
    void Update() override {
        // The press is not tested against what lies under it, so one on a picture or button pays
        // as well.
        if (Input::GetMouseButtonDown(0)) Pay();
    }

  private:
    void Pay() {
        // Coins start from the bowl, whatever the screen's shape.
        CoinAnim* wallet = &*CoinAnim::Instance;
        // AddCoin is given the bowl's place in the wallet's own local coordinates, so the world
        // position is converted first. Passing it unconverted would shift the coins' start
        // whenever the wallet is moved or scaled.
        const Vector3 p = wallet->transform->InverseTransformPoint(CoinTarget->transform->position());
        wallet->AddCoin(100, p.x, p.y);
        // The count goes up before the test, and the payment made in Start is number one. The
        // first break from here therefore comes with the fourth tap, the next with the ninth.
        if (++payments_ % 5 == 0 && adsManager::instance) adsManager::instance->showAds();
    }
    int payments_ = 0;
};

GameObject* Element(const char* name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size) {
    GameObject* o = GameObject::Create(name, parent);
    auto* r = o->AddComponent<RectTransform>();
    // Equal anchors pin the element to one point of its parent, which makes sizeDelta its real
    // size instead of a margin. Anchor {0, 1} with position {80, -84} lies 80 right of and 84
    // below the top-left corner.
    r->anchorMin = r->anchorMax = anchor;
    r->anchoredPosition = position;
    r->sizeDelta = size;
    return o;
}

Image* Picture(GameObject* o, const char* sprite) {
    auto* image = o->AddComponent<Image>();
    image->sprite = Resources::LoadSprite(sprite);
    return image;
}

}  // namespace

void BuildStateLabScene() {
    // Each service is created only if no instance exists yet, so entering the scene again does not
    // add a second one.
    if (!SoundController::instance) SoundControllerPrefab();
    if (!adsManager::instance) AdBreakPrefab();
    if (!QuestChallengesData::instance) QuestChallengesDataPrefab();  // seeds the settings on a first run

    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    GameObject* background = GameObject::Create("Background", canvas->transform);
    background->AddComponent<RectTransform>()->Stretch();
    Picture(background, "BgTable");

    GameObject* bowl = Element("Bowl", canvas->transform, {0.5f, 0.5f}, {0.f, -120.f}, {560.f, 420.f});
    Picture(bowl, "Bowl")->preserveAspect = true;
    GameObject* hint = Element("Hint", canvas->transform, {0.5f, 0.5f}, {0.f, 260.f}, {640.f, 120.f});
    auto* text = hint->AddComponent<Text>();
    text->text = "Tap anywhere to collect 100 coins";
    text->fontSize = 40.f;
    text->alignment = TextAnchor::MiddleCenter;
    text->color = Color{0.29f, 0.17f, 0.31f, 1.f};

    CoinWalletPrefab(canvas->transform);

    auto* lab = GameObject::Create("StateLab")->AddComponent<StateLab>();
    lab->CoinTarget = bowl;
    const char* music[2] = {"ButtonMusicOn", "ButtonMusicOff"};
    const char* vibration[2] = {"ButtonVibrationOn", "ButtonVibrationOff"};
    // Index 0 is the "on" picture and index 1 the "off" one. Both of a pair sit at the same spot,
    // so only one may be active at a time. The pairs are 128 apart and 112 wide, leaving a gap of
    // 16.
    for (int i = 0; i < 2; ++i) {
        lab->MusicButtons[i] =
            Element(music[i], canvas->transform, {0.f, 1.f}, {80.f, -84.f}, {112.f, 112.f});
        Picture(lab->MusicButtons[i].get(), music[i]);
        lab->VibrationButtons[i] =
            Element(vibration[i], canvas->transform, {0.f, 1.f}, {208.f, -84.f}, {112.f, 112.f});
        Picture(lab->VibrationButtons[i].get(), vibration[i]);
        // The scene's initial state until the stored settings say otherwise.
        lab->MusicButtons[i]->SetActive(i == 0);
        lab->VibrationButtons[i]->SetActive(i == 0);
    }
}
