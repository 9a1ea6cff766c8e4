// The quest challenge scene: the slime in a candy-glass bowl set into the table, the hint card
// with the target slime and its decoration, the colour and decoration rows that slide up from
// below, the rubbing bar with its pointing hand, a star toy to fling around, and the level-end
// panel over everything but the top bar and the coin counter.

#include "quest/QuestModeScene.h"

#include "effects/LoopEffects.h"
#include "effects/TweenEffects.h"
#include "making/QuestSlimeColorType.h"
#include "making/QuestSlimeDecorationType.h"
#include "platform/core/Engine.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Resources.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/ParticleBurst.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "quest/CameraFit.h"
#include "quest/Drag.h"
#include "quest/DragController.h"
#include "quest/JustDrag.h"
#include "quest/LevelEndPanel.h"
#include "quest/LevelEndPanelPrefab.h"
#include "quest/QuestChallengeGameplay.h"
#include "quest/QuestChallengesData.h"
#include "quest/QuestItemRows.h"
#include "quest/QuestLevelCatalogue.h"
#include "quest/QuestSceneParts.h"
#include "scenekit/SceneKit.h"
#include "scenekit/SceneShell.h"
#include "slime/ResMgr.h"
#include "slime/SlimeBodyPrefab.h"
#include "slime/SlimeController.h"
#include "slime/VectorGrid.h"
#include "state/CoinWalletPrefab.h"
#include "state/SlimeDataManager.h"

using namespace SceneKit;

namespace {

constexpr Color kTable{1.f, 0.96f, 0.98f, 1.f};
// The bowl's centre in the world (the camera shows 10 units from top to bottom).
constexpr Vector3 kBowl{0.f, -0.1f, 0.f};
// The table and the rim are drawn at this scale; the table's opening is 1.9 units across its radius.
constexpr float kBowlArtScale = 0.7f;
// In world units, and equal to the opening's radius, so rubbing counts across the whole opening.
// It is not computed from kBowlArtScale: rescaling the art means changing this number too.
constexpr float kRubRadius = 1.9f;
// Where a tray rests once it has slid in, in canvas units; its hidden place is 420 lower, at -980.
constexpr float kRowY = -560.f;
// Shared by the rubbing bar and both prompts, which therefore take turns in one spot: BuildRubbing
// leaves just the colour prompt active.
constexpr float kBarY = -395.f;
// The challenge's mask of world layers: everything but the celebration (drawn over the panel).
constexpr int kWorldLayers = ~(1 << 8);

// Above the slime's decorations, so pieces that land beyond the bowl's opening hide under the table.
constexpr int kOverDecorations = ResMgr::kDecorationSortingOrder + 1;

// The default order lays a sprite over the decorations, as the table and the rim need. Whatever
// must lie above those two passes a higher order, as the star toy does.
GameObject* WorldSprite(const std::string& name, const std::string& sprite, Vector3 position, float scale,
                        int order = kOverDecorations) {
    GameObject* o = GameObject::Create(name);
    o->transform->localPosition = position;
    o->transform->localScale = {scale, scale, 1};
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite = Resources::LoadSprite(sprite);
    r->sortingOrder = order;
    return o;
}

// ---- item templates ----

GameObject* ColourItem(Transform* parent, int paletteIndex) {
    // One number ties the pictures, the texture and the identifier together: index 7 gives
    // "ColorItem7", "ColorBlob7" and "Color7". Renaming a resource therefore breaks its item.
    const std::string n = std::to_string(paletteIndex);
    // Created without a click handler, because the handler needs the component that is added to
    // this same button; the listener follows once the component is filled in.
    Button* b = IconButton(parent, "ColorItem" + n, "ColorBlob" + n, {}, 132, nullptr);
    auto* item = b->gameObject->AddComponent<QuestSlimeColorType>();
    item->SlimeColorID = QuestLevelCatalogue::ColorItemID(paletteIndex);
    item->SlimeColor_Texture = Resources::LoadTexture("Color" + n);
    item->SlimeColor_TextureSprite = Resources::LoadSprite("ColorBlob" + n);
    item->SlimeCurrentColor = Color::white();  // the picture already shows the colour
    Ref<QuestSlimeColorType> ref = item;
    b->onClick.AddListener([ref, paletteIndex] { ref->OnClickColor(paletteIndex); });
    return b->gameObject;
}

// The decoration string is at once the picture's resource name, the item's id and its prefab name,
// so it must match the catalogue's spelling exactly. `index` goes unchanged to OnClickDecoration;
// FillLevelData passes the level there, not the item's place in the row.
GameObject* DecorationItem(Transform* parent, const std::string& decoration, int index) {
    Button* b = IconButton(parent, "DecorationItem" + decoration, "RoundYellow", {}, 132, nullptr);
    Picture(b->transform, "Icon", decoration, {0, 4}, {96, 96});
    auto* item = b->gameObject->AddComponent<QuestSlimeDecorationType>();
    item->Decoration_ID = decoration;
    item->Decoration_Icon = Resources::LoadSprite(decoration);
    item->Decoration_PrefabName = decoration;
    // The texture comes from the icon's sprite, so it stays unset when that sprite did not load.
    if (item->Decoration_Icon) item->Decoration_PrefabTexture = item->Decoration_Icon->texture;
    Ref<QuestSlimeDecorationType> ref = item;
    b->onClick.AddListener([ref, index] { ref->OnClickDecoration(index); });
    return b->gameObject;
}

// Fills two parallel lists, QuestLevelHintData and QuestChallenges, with one element per level in
// rising order, so level N sits at position N - 1 in both. The row items are stored as factories:
// no button exists until a factory is called with a parent.
void FillLevelData(QuestChallengeGameplay& play) {
    for (int level = 1; level <= QuestChallengesData::kLevelCount; ++level) {
        // Levels count from 1 and the array from 0, so level 20 reads index 19.
        const QuestLevelEntry& e = QuestLevelCatalogue::Entries()[static_cast<size_t>(level) - 1];
        play.QuestLevelHintData.push_back({e.name, Resources::LoadSprite("QuestBlob" + std::to_string(level)),
                                           Resources::LoadSprite(e.decoration)});
        const QuestItemRow row = QuestItemRows::ForLevel(level);
        QuestChallengeGameplay::Challenges c;
        c.LevelName = e.name;
        for (int colour : row.colors)
            c.SlimeColor_Prefabs.push_back([colour](Transform* p) { return ColourItem(p, colour); });
        // `d` refers into `row`, which ends with this pass of the loop. Capturing it by value
        // copies the string, so the factory can run later.
        for (const std::string& d : row.decorations)
            c.SlimeDecoration_Prefabs.push_back(
                [d, level](Transform* p) { return DecorationItem(p, d, level); });
        play.QuestChallenges.push_back(std::move(c));
    }
}

// ---- the world ----

void BuildWorld(QuestChallengeGameplay& play, SlimeBody& body) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform->localPosition = {0, 0, -10};
    auto* camera = cam->AddComponent<Camera>();
    // Half the visible height, so 5 gives the ten units that the bowl's placement assumes.
    camera->orthographicSize = 5.f;
    camera->backgroundColor = kTable;
    camera->cullingMask = kWorldLayers;
    // Takes the size set above as its reference, so that assignment has to come first.
    cam->AddComponent<CameraFit>()->referenceSize = camera->orthographicSize;

    // Fills the caller's `body`, which BuildQuestModeScene uses again for SlimeDataManager; the
    // mode flag is set in the callback handed to the prefab.
    body = SlimeBodyPrefab([](SlimeController& c) { c.QuestSlimeMode = true; }, kBowl);
    play.CurrentSlime = body.gridObject;
    play.DefaultSlime = Resources::LoadTexture("WhiteSlime");
    play.Background = WorldSprite("Background", "QuestTable", kBowl + Vector3{0, 0, -1.f}, kBowlArtScale);
    // Shares the table's sorting order but stands 0.1 nearer to the camera, which is at z = -10.
    play.SlimeBowl = WorldSprite("SlimeBowl", "BowlRim", kBowl + Vector3{0, 0, -1.1f}, kBowlArtScale);

    // BuildRubbing finds this object by its name to connect the bar, so the two strings must stay
    // the same.
    GameObject* area = GameObject::Create("DragObj");
    area->transform->localPosition = kBowl;
    area->AddComponent<CircleCollider2D>()->radius = kRubRadius;
    area->AddComponent<Drag>()->speed = 0.3f;

    GameObject* toy = WorldSprite("StarToy", "Star", {-2.05f, -2.35f, -1.5f}, 0.36f, kOverDecorations + 1);
    toy->AddComponent<CircleCollider2D>()->radius = 1.2f;
    toy->AddComponent<JustDrag>();

    // Pass 0 makes the sparkles at the bowl's centre with a radius of 1.5; pass 1 makes the
    // confetti one unit lower with a radius of 0.5. The pass number is also the slot in
    // `Particles`.
    for (int i = 0; i < 2; ++i) {
        GameObject* o = GameObject::Create(i == 0 ? "SparkleBurst" : "ConfettiBurst");
        o->transform->localPosition = kBowl + Vector3{0, i == 0 ? 0.f : -1.f, -2.f};
        auto* burst = o->AddComponent<ParticleBurst>();
        // The preset goes first, so that the radius and the sorting order set below have the last
        // word.
        burst->ApplyPreset(i == 0 ? ParticlePreset::Sparkles : ParticlePreset::Confetti);
        burst->radius = i == 0 ? 1.5f : 0.5f;
        burst->sortingOrder = kOverDecorations + 2;
        play.Particles[static_cast<size_t>(i)] = o;
    }
}

// ---- the interface ----

void BuildHintCard(Transform* canvas, QuestChallengeGameplay& play) {
    // The blob and the strawberries are just the pictures the card starts with. Its objects are
    // handed to `play`, which also holds each level's hint sprites from FillLevelData.
    Image* card =
        UIFactory::CreateImage("HintCard", canvas, {0, 412}, {640, 250}, Resources::LoadSprite("PanelWide"));
    card->raycastTarget = false;
    Label(card->transform, "HintTitle", "Make this slime!", {0, 66}, {560, 56}, 38, kPink);
    play.HintSlime = Picture(card->transform, "HintSlime", "QuestBlob1", {-150, -30}, {160, 160})->gameObject;
    play.HintSlime.get()->AddComponent<ItemsScaleEffect>(1.05f, 0.9f);
    Label(card->transform, "HintPlus", "+", {-10, -30}, {80, 80}, 70);
    play.HintSlime_Decoration[0] =
        Picture(card->transform, "HintDecoration1", "Strawberry", {100, -22}, {112, 112})->gameObject;
    play.HintSlime_Decoration[1] =
        Picture(card->transform, "HintDecoration2", "Strawberry", {205, -58}, {76, 76})->gameObject;
    // The two decorations get different values so that they do not sway in step.
    play.HintSlime_Decoration[0].get()->AddComponent<ToAndFro>(8.f, 1.1f);
    play.HintSlime_Decoration[1].get()->AddComponent<ToAndFro>(10.f, 0.9f);
}

// A tray that slides up from below with a row of items; returns the tray and sets `content`.
GameObject* ItemRow(Transform* canvas, const std::string& name, const std::string& pill,
                    GameObject*& content) {
    // Starts at -560 - 420 = -980, the same hidden place AddSlideInOut works out from its own 420.
    // Change both numbers together, or the tray jumps when "In" starts. Since neither animation
    // plays on its own, the tray waits there until one is started.
    Image* tray =
        UIFactory::CreateImage(name, canvas, {0, kRowY - 420}, {720, 200}, Resources::LoadSprite(pill));
    content = UIFactory::CreateElement(name + "Content", tray->transform, {0, 6}, {680, 170});
    // The layout places the items, which is why they are created without a position. At a size of
    // 132, four take 4 × 132 + 3 × 28 = 612 of the 680 units; five would need 772.
    auto* row = content->AddComponent<HorizontalLayoutGroup>();
    row->spacing = 28;
    row->childAlignment = TextAnchor::MiddleCenter;
    QuestSceneParts::AddSlideInOut(tray->gameObject, {0, kRowY}, 420);
    return tray->gameObject;
}

void BuildRubbing(Transform* canvas, QuestChallengeGameplay& play) {
    Image* frame = UIFactory::CreateImage("QuestProgressBar", canvas, {0, kBarY}, {560, 72},
                                          Resources::LoadSprite("ProgressFrame"));
    frame->raycastTarget = false;
    Image* fill = UIFactory::CreateImage("ProgressFill", frame->transform, {0, 0}, {524, 44},
                                         Resources::LoadSprite("ProgressFill"));
    // Progress is shown through the image's fill amount, while its size stays at 524 by 44.
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->raycastTarget = false;
    Picture(frame->transform, "BarStar", "Star", {290, 0}, {88, 88});
    // The bar's DragController and the world's Drag are given the same fill image, so both work
    // with one bar.
    frame->gameObject->AddComponent<DragController>()->ProgressBarFront = fill;
    frame->gameObject->SetActive(false);
    play.QuestProgressBar = frame->gameObject;
    // Needs BuildWorld to have run: the lookup's result is dereferenced at once.
    Drag& drag = *GameObject::Find("DragObj")->GetComponent<Drag>();
    drag.ProgressBarBg = frame->gameObject;
    drag.ProgressBarFront = fill;

    Text* colour = Label(canvas, "AddColor_Text", "Pick a colour!", {0, kBarY}, {640, 80}, 52, kInk);
    colour->gameObject->AddComponent<ItemsScaleEffect>(1.06f, 0.7f);
    play.AddColor_Text = colour->gameObject;
    Text* decoration =
        Label(canvas, "AddDecoration_Text", "Now pick a decoration!", {0, kBarY}, {640, 80}, 46, kInk);
    decoration->gameObject->AddComponent<ItemsScaleEffect>(1.06f, 0.7f);
    decoration->gameObject->SetActive(false);
    play.AddDecoration_Text = decoration->gameObject;

    // The hand rubs back and forth over the slime until the first rub.
    Image* hand = Picture(canvas, "imagePointing", "Hand", {60, -80}, {170, 170});
    // One pass goes 150 units across and 50 up in 0.8 seconds and the next returns the same way,
    // so a full rub takes 1.6 seconds.
    AddTween(hand->gameObject, {.id = "Rub",
                                .from = Vector3{-40, -60, 0},
                                .to = {110, -10, 0},
                                .seconds = 0.8f,
                                .ease = EaseType::easeInOutSine,
                                .loops = -1,
                                .loopType = LoopType::pingPong});
    hand->gameObject->SetActive(false);
    play.imagePointing = hand->gameObject;
}

// Ties each burst to its tray's departure: particles 1 play when the colour tray has finished
// "Out", particles 2 when the decoration tray has. A tray carries both "In" and "Out", hence the
// check of the id. SlimeScrollTypes must already be filled with trays from ItemRow.
void WireParticles(QuestChallengeGameplay& play) {
    Ref<QuestChallengeGameplay> ref = &play;
    for (TweenAnimation* a : play.SlimeScrollTypes[0]->GetComponents<TweenAnimation>())
        if (a->id == "Out") a->onComplete = [ref] { ref->PlayParticles1(); };
    for (TweenAnimation* a : play.SlimeScrollTypes[1]->GetComponents<TweenAnimation>())
        if (a->id == "Out") a->onComplete = [ref] { ref->PlayParticles2(); };
}

}  // namespace

// The order of the steps matters. The world comes before the interface because BuildRubbing looks
// up an object in it, and the trays come before WireParticles. Canvas children are added from back
// to front, as later siblings cover earlier ones.
void BuildQuestModeScene() {
    // Called here, ahead of the world, which is why the shell further down is created with
    // `.services = false`.
    SceneKit::PersistentServices();
    auto* play = GameObject::Create("QuestChallengeGameplay")->AddComponent<QuestChallengeGameplay>();
    SlimeBody body;
    BuildWorld(*play, body);
    FillLevelData(*play);

    // Receives its objects from the same `body` as the gameplay component, so both refer to one
    // slime.
    auto* holder = GameObject::Create("SlimeDataManager")->AddComponent<SlimeDataManager>();
    holder->QuestMode = true;
    holder->CurrentSlime = body.gridObject;
    holder->SlimeController = body.controllerObject;

    // Over the world's bowl and table: no backdrop of its own.
    SceneKit::SceneShell& shell =
        SceneKit::SceneShell::Create({.sortingOrder = 10, .backdrop = "", .services = false});
    Transform* canvas = shell.canvas();
    Canvas* canvasComponent = canvas->gameObject->GetComponent<Canvas>();
    BuildHintCard(canvas, *play);
    // Centred on the bowl: with 1334 canvas units for the camera's 10 world units, kBowl's y of
    // -0.1 comes to about -13. Half of 620 is about 2.3 world units, a little beyond the opening's
    // 1.9. Moving the bowl means moving this too.
    Image* dim = UIFactory::CreateImage("FadeBg", canvas, {0, -13}, {620, 620},
                                        Resources::LoadSprite("RoundLavender"), {1, 1, 1, 0.35f});
    dim->raycastTarget = false;
    play->FadeBg = dim->gameObject;
    BuildRubbing(canvas, *play);
    GameObject* colours = nullptr;
    GameObject* decorations = nullptr;
    // Position 0 is the colour tray and 1 the decoration tray, the order WireParticles relies on.
    // The calls also set `colours` and `decorations`, so these can be stored only afterwards.
    play->SlimeScrollTypes = {ItemRow(canvas, "ColorRow", "PanelWide", colours),
                              ItemRow(canvas, "DecorationRow", "PanelWide", decorations)};
    play->SlimeColor_ScrollContent = colours;
    play->SlimeDecoration_ScrollContent = decorations;
    WireParticles(*play);

    GameObject* wallet = CoinWalletPrefab(canvas);
    play->LevelEndPanel = LevelEndPanelPrefab(canvas, canvasComponent, wallet)->gameObject;
    // The level-end panel was created after the wallet and would cover it; this brings the coin
    // counter back on top. The top bar and the quit pop-up are added later still.
    wallet->transform->SetAsLastSibling();
    Ref<QuestChallengeGameplay> ref = play;
    SettingsRow(
        canvas, *play, [ref] { ref->CrossButtonClicked(); }, "TopBar");
    play->QuitGamePopup = QuestSceneParts::QuitPopup(
        canvas, [ref] { ref->QuitButtonClicked(); }, [ref] { ref->NoButtonClicked(); });
    // Back asks before leaving, and closes the question when it is open.
    shell.backAction = [ref] { ref->CrossButtonClicked(); };
    shell.TrackPopup(play->QuitGamePopup.get(), [ref] { ref->NoButtonClicked(); });
}
