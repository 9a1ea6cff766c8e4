/*
 * Builds a scene's frame on one canvas object and decides what the back key does there. Create
 * makes the services, the canvas, the shell and the backdrop in that order; the shell's other
 * methods then add buttons, pop-ups and the loading screen. TrackPopup records a pop-up's close
 * action in popups_ and gives it a PopupTracker, whose calls to Opened and Closed keep open_ in
 * the order of showing. Back draws on both lists, after the house ad card and the loading screen
 * have had their say and before the scene's own back action.
 */
#include "scenekit/SceneShell.h"

#include <algorithm>

#include "ads/AdBreakPrefab.h"
#include "ads/AdServicesPrefab.h"
#include "ads/AdmobBigBanner.h"
#include "ads/BigBannerCalling.h"
#include "ads/HouseAdCard.h"
#include "ads/cpManager.h"
#include "menus/GameLinks.h"
#include "menus/PrivacyPanel.h"
#include "menus/SoundControllerPrefab.h"
#include "menus/SoundSettings.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "quest/QuestDataPrefab.h"
#include "scenekit/BarDef.h"
#include "scenekit/TweenDef.h"
#include "scenekit/Widgets.h"
#include "state/CoinWalletPrefab.h"

namespace SceneKit {

SceneShell& SceneShell::Create(const ShellDef& def) {
    if (def.services) PersistentServices();
    Transform* canvas = SceneCanvas(def.canvas, def.sortingOrder);
    auto* shell = canvas->gameObject->AddComponent<SceneShell>();
    if (!def.backdrop.empty()) shell->backdrop_ = Backdrop(canvas, def.backdrop);
    return *shell;
}

SceneShell* SceneShell::Current() {
    return FindObjectOfType<SceneShell>();
}

Button* SceneShell::HomeButton(std::function<void()> onClick, Vector2 fromTopLeft) {
    // The button is given onClick without a move, because it is needed again below: the same
    // action is moved into backAction, and the back key would have nothing to run if it had been
    // given away here.
    Button* home = IconButton(canvas(), "HomeButton", "ButtonHome", {}, 112, onClick);
    // Positions count upwards from the top-left anchor, so the distance down is negated: the
    // default {70, 84} becomes {70, -84}.
    Pin(home->gameObject, {0.f, 1.f}, {fromTopLeft.x, -fromTopLeft.y});
    backAction = std::move(onClick);
    return home;
}

Text* SceneShell::CoinCounter(Transform* parent) {
    return SceneKit::CoinCounter(parent ? parent : canvas());
}

BigBannerCalling* SceneShell::BannerCaller() {
    return BuildBannerCaller(canvas());
}

void SceneShell::MusicButtons(SoundSettings& settings, Transform* parent, Vector2 position, float size) {
    // settings holds one music pair, so building another, here or through the settings pop-up or
    // SettingsRow, replaces it. The buttons refer to settings itself, which must outlive them.
    settings.MusicButtons = OnOffButtons(
        parent, "Music", "ButtonMusicOn", "ButtonMusicOff", position, size,
        [&settings] { settings.MusicOnButtonClicked(); }, [&settings] { settings.MusicOffButtonClicked(); });
}

void SceneShell::VibrationButtons(SoundSettings& settings, Transform* parent, Vector2 position, float size) {
    settings.VibrationButtons = OnOffButtons(
        parent, "Vibration", "ButtonVibrationOn", "ButtonVibrationOff", position, size,
        [&settings] { settings.VibrationOnButtonClicked(); },
        [&settings] { settings.VibrationOffButtonClicked(); });
}

GameObject* SceneShell::SettingsPopup(SoundSettings& settings) {
    GameObject* popup = BuildSettingsPopup(canvas(), settings);
    // The pop-up comes back hidden, so tracking it does not put it on the stack yet. The back key
    // takes the same way out as the close and OK buttons.
    TrackPopup(popup, [&settings] { settings.CrossButtonClicked(); });
    // The privacy text opens over the settings; closing it goes back to them.
    Ref<GameObject> privacy = PrivacyPanel::Build(*this, GameLinks::kPrivacyPolicy);
    // "Panel" is the name DimmedPopup gives the panel; change one and the other must follow. The
    // button mirrors OK, which is centred at -140: both are 240 wide, which leaves a gap of 40
    // between them.
    LabelButton(popup->transform->Find("Panel"), "PrivacyButton", "Privacy", {140, -230}, {240, 100},
                "PillBlue", [privacy] { PrivacyPanel::Open(privacy.get()); });
    return popup;
}

Popup SceneShell::AddPopup(const PopupDef& def) {
    PopupDef shown = def;
    shown.open = true;  // tracked first, so a pop-up that starts open is on the stack
    Popup popup = DimmedPopup(canvas(), shown);
    TrackPopup(popup.root, def.close);
    // TrackPopup has just put the shown pop-up on the stack; hiding it makes its tracker call
    // Closed, which takes it off again.
    if (!def.open) popup.root->SetActive(false);
    return popup;
}

void SceneShell::TrackPopup(GameObject* root, std::function<void()> close) {
    popups_.push_back({Ref<GameObject>(root), std::move(close)});
    root->AddComponent<PopupTracker>()->shell = Ref<SceneShell>(this);
    // A root that is already showing may have been enabled before its tracker knew the shell, so
    // it is reported here. If the tracker did report it, Opened removes the earlier entry first
    // and no duplicate stays.
    if (root->activeInHierarchy()) Opened(root);
}

LoadingScreen SceneShell::Loading() {
    LoadingScreen screen = BuildLoadingScreen(canvas());
    // Remembered so that Back can swallow the key while this screen shows. One made directly with
    // BuildLoadingScreen is unknown to Back.
    loading_ = screen.root;
    return screen;
}

void SceneShell::Update() {
    // With more than one shell alive, only the one Current() finds answers, so a single press is
    // not handled twice.
    if (Input::GetBackKeyDown() && Current() == this) Back();
}

// A house ad card covers the whole game, so the back key is its own while it shows: it closes the
// card once the card's close button is there (a rewarded card that has paid is collected), and
// never reaches the scene underneath.
static bool BackOnHouseCard() {
    HouseAdCard* card = HouseAdCard::Open();
    if (!card) return false;
    if (card->RewardEarned())
        card->Collect();
    else if (card->closeButton && card->closeButton->activeSelf())
        card->Close();
    // An open card that can be neither collected nor closed yet still uses up the key press.
    return true;
}

bool SceneShell::Back() {
    if (BackOnHouseCard()) return true;
    if (loading_ && loading_->activeInHierarchy()) return true;  // leaving already: let it finish
    if (GameObject* top = TopPopup()) {
        const Tracked* tracked = Find(top);
        // A close action has to hide the pop-up itself. If it leaves it showing, the pop-up stays
        // on top and the next back press runs the same action again.
        if (tracked && tracked->close)
            tracked->close();
        else
            top->SetActive(false);
        return true;
    }
    if (!backAction) return false;
    backAction();
    return true;
}

GameObject* SceneShell::TopPopup() const {
    // The newest entry comes last, so the walk goes backwards. An entry whose object is gone or
    // not active in the hierarchy is passed over: with A opened before B and B inactive, the
    // answer is A.
    for (auto it = open_.rbegin(); it != open_.rend(); ++it)
        if (GameObject* root = it->get(); root && root->activeInHierarchy()) return root;
    return nullptr;
}

void SceneShell::Opened(GameObject* root) {
    // Removing the root first keeps it in the list once and moves it to the end: with A and B
    // open, reporting A again gives B, A, and the back key then closes A first.
    Closed(root);
    open_.emplace_back(root);
}

void SceneShell::Closed(GameObject* root) {
    // Refs that no longer hold an object are swept out along the way. A root that is not in the
    // list is fine, and Opened relies on that.
    std::erase_if(open_, [root](const Ref<GameObject>& r) { return !r || r.get() == root; });
}

const SceneShell::Tracked* SceneShell::Find(GameObject* root) const {
    // The first record wins, so tracking the same root twice leaves the earlier close action in
    // force. The result points into popups_, which a later TrackPopup may reallocate, so it must
    // not be stored.
    for (const Tracked& t : popups_)
        if (t.root.get() == root) return &t;
    return nullptr;
}

Transform* SceneCanvas(const std::string& name, int sortingOrder) {
    // A main camera that already exists keeps its own settings; everything in this block touches
    // only the new one.
    if (!Camera::main()) {
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->transform->localPosition = {0, 0, -10};
        auto* c = cam->AddComponent<Camera>();
        c->orthographic = true;
        c->orthographicSize = 5.f;
        c->backgroundColor = kCream;
    }
    return UIFactory::CreateCanvas(name, sortingOrder)->transform;
}

void PersistentServices() {
    // The quest data first: on the very first launch it seeds the stored settings, which the sound
    // service then applies as it wakes.
    QuestChallengesDataPrefab();
    SoundControllerPrefab();
    AdBreakPrefab();
    GameObject::Create("AdmobBigBanner")->AddComponent<AdmobBigBanner>();
    AdServicesPrefab();
    CrossPromotionPrefab();
}

Text* CoinCounter(Transform* parent) {
    GameObject* wallet = CoinWalletPrefab(parent);
    Transform* text = wallet->transform->Find("CoinsText");
    // Null when the wallet has no CoinsText child, so a caller that goes on to use the text
    // depends on that name.
    return text ? text->gameObject->GetComponent<Text>() : nullptr;
}

BigBannerCalling* BuildBannerCaller(Transform* parent) {
    GameObject* o = GameObject::Create("BigBanner", parent);
    return o->AddComponent<BigBannerCalling>();
}

LoadingScreen BuildLoadingScreen(Transform* canvas) {
    GameObject* root = Group(canvas, "FadeImage", {}, {750, 1334}, true);
    Image* cover = Backdrop(root->transform, "BgMenu");
    cover->raycastTarget = true;  // the cover swallows taps while the scene leaves
    Image* slime = Plate(root->transform, "LoadingSlime", "CharacterHappy", {0, 120}, {300, 300});
    // The first 0.45 seconds stretch the slime to 108% width and 92% height and the next 0.45
    // bring it back, so a full bounce takes 0.9.
    Squish(slime->gameObject, {1.08f, 0.92f}, 0.45f);
    Label(root->transform, "LoadingText", "Loading...", {0, -90}, {600, 90}, 56);
    Bar bar = MakeBar(root->transform, {.fillName = "ProgressBarLoading",
                                        .position = {0, -200},
                                        .size = {520, 64},
                                        .fillSize = {488, 40},
                                        .fill = 0.f});
    // The bar creeps over the ten seconds of a transition so the wait reads as progress.
    Image* fill = bar.fill;
    // The value rises evenly, so after 5 seconds the bar is half full, however far the real
    // loading has come. The tween sits on the fill's own object because its callback keeps a plain
    // pointer to that fill.
    Ramp(fill->gameObject, "Fill", 10.f, [fill](float v) { fill->fillAmount = v; });
    root->SetActive(false);
    return {root, bar.fill};
}

GameObject* BuildSettingsPopup(Transform* canvas, SoundSettings& settings) {
    Popup popup = DimmedPopup(canvas, {.name = "SettingPopup", .panelSize = {620, 640}, .open = true});
    Transform* p = popup.panel;
    Label(p, "Heading", "Settings", {0, 230}, {560, 90}, 60);
    GameObject* musicRow = Group(p, "MusicRow", {0, 70}, {520, 130});
    Label(musicRow->transform, "MusicLabel", "Music", {-90, 0}, {300, 100}, 46);
    settings.MusicButtons = OnOffButtons(
        musicRow->transform, "Music", "ButtonMusicOn", "ButtonMusicOff", {150, 0}, 120,
        [&settings] { settings.MusicOnButtonClicked(); }, [&settings] { settings.MusicOffButtonClicked(); });
    GameObject* vibRow = Group(p, "VibrationRow", {0, -80}, {520, 130});
    Label(vibRow->transform, "VibrationLabel", "Vibration", {-90, 0}, {300, 100}, 46);
    settings.VibrationButtons = OnOffButtons(
        vibRow->transform, "Vibration", "ButtonVibrationOn", "ButtonVibrationOff", {150, 0}, 120,
        [&settings] { settings.VibrationOnButtonClicked(); },
        [&settings] { settings.VibrationOffButtonClicked(); });
    IconButton(p, "CloseButton", "ButtonClose", {250, 260}, 100,
               [&settings] { settings.CrossButtonClicked(); });
    // OK does just what the close button does: the on/off buttons call settings as they are
    // pressed, so there is nothing left to confirm.
    LabelButton(p, "OkButton", "OK", {-140, -230}, {240, 100}, "PillMint",
                [&settings] { settings.CrossButtonClicked(); });
    settings.SettingPopup = popup.root;
    popup.root->SetActive(false);
    return popup.root;
}

std::array<Ref<GameObject>, 2> OnOffButtons(Transform* parent, const std::string& name,
                                            const std::string& onSprite, const std::string& offSprite,
                                            Vector2 position, float size, std::function<void()> onPressed,
                                            std::function<void()> offPressed) {
    Button* on = IconButton(parent, name + "OnButton", onSprite, position, size, std::move(onPressed));
    Button* off = IconButton(parent, name + "OffButton", offSprite, position, size, std::move(offPressed));
    // Both buttons share one place, so one has to be hidden. The pair starts on "on" without
    // reading any stored setting; matching it to the setting is up to whoever holds the returned
    // pair.
    off->gameObject->SetActive(false);
    return {Ref<GameObject>(on->gameObject), Ref<GameObject>(off->gameObject)};
}

GameObject* SettingsRow(Transform* parent, SoundSettings& settings, std::function<void()> onCross,
                        const std::string& name) {
    // Three buttons of 96 and two gaps of 10 make the row 308 wide, with centres at 48, 154 and
    // 260. Without a leave button the pairs move up to 48 and 154, and the row keeps its width.
    constexpr float kButton = 96.f, kGap = 10.f, kStep = kButton + kGap;
    GameObject* row = UIFactory::CreateElement(name, parent, {}, {3 * kButton + 2 * kGap, kButton});
    auto* place = row->GetComponent<RectTransform>();
    // With anchor and pivot both in the top-left corner, the position below places the row's own
    // corner: 22 in from the left and 26 down.
    place->anchorMin = place->anchorMax = place->pivot = {0.f, 1.f};
    place->SetAnchoredPosition({22, -26});
    float x = kButton * 0.5f;
    if (onCross) {
        IconButton(row->transform, "CrossButton", "ButtonClose", {x, 0}, kButton, std::move(onCross));
        x += kStep;
    }
    // The button actions keep this pointer, so settings must live as long as the row's buttons.
    SoundSettings* s = &settings;
    settings.MusicButtons = OnOffButtons(
        row->transform, "Music", "ButtonMusicOn", "ButtonMusicOff", {x, 0}, kButton,
        [s] { s->MusicOnButtonClicked(); }, [s] { s->MusicOffButtonClicked(); });
    settings.VibrationButtons = OnOffButtons(
        row->transform, "Vibration", "ButtonVibrationOn", "ButtonVibrationOff", {x + kStep, 0}, kButton,
        [s] { s->VibrationOnButtonClicked(); }, [s] { s->VibrationOffButtonClicked(); });
    // Each button keeps its place counted from the row's left edge.
    for (Transform* child : row->transform->children())
        if (auto* c = child->gameObject->GetComponent<RectTransform>()) {
            // The x values were counted from the left edge, while a new element is placed from its
            // parent's centre. Moving the anchor and applying the same numbers again puts x = 48
            // at 48 from the edge, not 48 right of the middle.
            c->anchorMin = c->anchorMax = {0.f, 0.5f};
            c->SetAnchoredPosition(c->anchoredPosition);
        }
    return row;
}

}  // namespace SceneKit
