// The hub scene "ModeSelection": the title, the category tabs, the six-page pager with its dots,
// the three mode panels waiting off screen, the top bar (home or back, settings, coins), the
// settings popup and the loading screen over everything.

#include "menus/ModeSelectionScene.h"

#include "classic/CreatedSlimeClassicPlay.h"
#include "effects/FadeEffects.h"
#include "making/myDatBase.h"
#include "menus/HorizontalScrollSnap.h"
#include "menus/ModeSelection.h"
#include "menus/ModeSelectionPages.h"
#include "menus/ModeSelectionPanels.h"
#include "menus/Slider.h"
#include "menus/SoundController.h"
#include "platform/render/Resources.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UIFactory.h"
#include "scenekit/SceneKit.h"
#include "shop/ShopCatalogue.h"
#include "state/GameCatalogue.h"
#include "state/GameManager.h"

using namespace SceneKit;

namespace {

constexpr float kTopBarFromTop = 84.f;  // the bar keeps to the top edge on taller screens
constexpr float kTitleY = 474.f;
constexpr float kTabsY = 368.f;
constexpr float kPagerY = -84.f;
constexpr float kDotsY = -512.f;

// The colour catalogue (one texture per colour item) and the decoration catalogue, each with the
// shop's items, so a slime made with a bought texture or topping is listed too.
void FillCatalogues(myDatBase& base) {
    for (int i = 0; i < GameCatalogue::kSlimeColorCount; ++i)
        if (auto t = Resources::LoadTexture(GameCatalogue::ColorTexture(i))) base.allSlimeTextue.push_back(t);
    for (const char* name : GameCatalogue::kDecorations)
        if (auto s = Resources::LoadSprite(name)) base.allDexorationTexture.push_back(s->texture);
    for (const ShopCatalogue::Item& item : ShopCatalogue::Items()) {
        if (item.kind == ShopCatalogue::Kind::Texture) {
            if (auto t = Resources::LoadTexture(item.picture)) base.allSlimeTextue.push_back(t);
        } else if (auto s = Resources::LoadSprite(item.picture)) {
            base.allDexorationTexture.push_back(s->texture);
        }
    }
}

// The page dots under the pager, in a centred row with their toggle group.
GameObject* BuildPagination(Transform* parent) {
    GameObject* dots = Group(parent, "Pagination", {0, kDotsY}, {400, 40});
    auto* row = dots->AddComponent<HorizontalLayoutGroup>();
    row->spacing = 20;
    row->childAlignment = TextAnchor::MiddleCenter;
    dots->AddComponent<ToggleGroup>();
    return dots;
}

// Small arrows either side of the dots that blink a hint that the pages turn; a tap turns one.
void BuildPageArrows(Transform* parent, HorizontalScrollSnap& snap) {
    Ref<HorizontalScrollSnap> pager = &snap;
    Button* prev = IconButton(parent, "PagePrevArrow", "ButtonPrev", {-262, kDotsY}, 64, [pager] {
        SoundController::Play(GameSound::Click);
        pager->SlidePrev();
    });
    Button* next = IconButton(parent, "PageNextArrow", "ButtonNext", {262, kDotsY}, 64, [pager] {
        SoundController::Play(GameSound::Click);
        pager->SlideNext();
    });
    for (Button* arrow : {prev, next}) {
        auto* blink = arrow->gameObject->AddComponent<BlinkEffectCanvas>();
        blink->BlinktimeOff = 0.35f;
        blink->BlinktimeOn = 1.4f;
    }
}

// The pager: its scroll view, the pages' grid, the snap and the slider that fills it.
void BuildPager(Transform* parentModes, Transform* canvas, ModeSelection& hub) {
    using namespace ModeSelectionPages;
    ScrollRect* scroll =
        UIFactory::CreateScrollView("Pager", parentModes, {0, kPagerY}, {kPageWidth, kPageHeight});
    scroll->inertia = false;  // the snap glides the view; the scroll view only follows the finger
    RectTransform* content = scroll->content.Get(scroll->gameObject);
    auto* grid = content->gameObject->AddComponent<GridLayoutGroup>();
    grid->cellSize = {kPageWidth, kPageHeight};
    grid->constraint = GridLayoutGroup::Constraint::FixedRowCount;
    grid->constraintCount = 1;
    grid->fitToContent = true;

    GameObject* dots = BuildPagination(parentModes);
    auto* snap = scroll->gameObject->AddComponent<HorizontalScrollSnap>();
    snap->ScrollRect = scroll;
    snap->Pagination = dots;
    snap->SetEnabled(false);  // the slider starts it once the pages exist

    BuildTabs(parentModes, hub, *snap, {0, kTabsY});
    BuildPageArrows(parentModes, *snap);

    auto* slider = scroll->gameObject->AddComponent<Slider>();
    const char* art[] = {"ModeClassic", "ModeCreate", "ModeGuess", "ModeQuest", "ModePhoto", "ModePainter"};
    for (int k = 0; k < 6; ++k)
        slider->Banners.push_back({Slider::PageNames()[k], Resources::LoadSprite(art[k])});
    slider->BannerGrid = content->gameObject;
    slider->BannerPrefab = PageTemplate(canvas);
    slider->PaginationGrid = dots;
    slider->PagePrefab = DotTemplate(canvas);
    slider->HorizontalScrollSnap = snap;
    slider->CreateMyBanner = PageContents();
}

void BuildTopBar(SceneShell& shell, ModeSelection& hub) {
    GameObject* bar = Group(shell.canvas(), "TopBar", {}, {750, 130});
    Pin(bar, {0.5f, 1.f}, {0, -kTopBarFromTop});
    Transform* b = bar->transform;
    hub.BackButton = IconButton(b, "HomeButton", "ButtonHome", {-305, 0}, 112, [] {
                         ModeSelection::instance->HomeButtonClicked();
                     })->gameObject;
    hub.LevelsBackButton = IconButton(b, "LevelsBackButton", "ButtonBack", {-305, 0}, 112, [] {
                               ModeSelection::instance->CrossButtonClicked_Levels();
                           })->gameObject;
    hub.LevelsBackButton->SetActive(false);
    IconButton(b, "SettingsButton", "ButtonSettings", {-181, 0}, 112,
               [] { ModeSelection::instance->SettingButtonClicked(); });
    hub.CoinsText_ModeSelection = shell.CoinCounter()->gameObject;
    // Back does what the back button in view does: out of a mode panel, else home.
    Ref<ModeSelection> ref = &hub;
    shell.backAction = [ref] {
        if (ref->LevelsBackButton->activeSelf())
            ref->CrossButtonClicked_Levels();
        else
            ref->HomeButtonClicked();
    };
}

}  // namespace

void BuildModeSelectionScene() {
    // Created first, so a game started straight in the hub still sees its very first run.
    GameObject* controller = GameObject::Create("ModeSelection");
    controller->AddComponent<GameManager>();
    PersistentServices();
    CreatedSlimeClassicPlayPrefab();  // carries a picked slime of the player's to classic play

    SceneShell& shell = SceneShell::Create({.backdrop = "BgHub", .services = false});
    Transform* canvas = shell.canvas();
    auto* hub = controller->AddComponent<ModeSelection>();

    GameObject* parentModes = Group(canvas, "ParentModes");
    SlideBy(parentModes, "MoveOut_ParentModes", {-ModeSelectionPanels::kOffScreenX, 0, 0}, 0.45f);
    hub->ParentModes = parentModes;
    Title(parentModes->transform, "Pick your fun", {0, kTitleY}, 70.f);
    BuildPager(parentModes->transform, canvas, *hub);

    ModeSelectionPanels::BuildQuestPanel(canvas, *hub);
    ModeSelectionPanels::BuildMySlimesPanel(canvas, *hub);
    ModeSelectionPanels::BuildClassicPanel(canvas, *hub);
    hub->CreatedSlimePrefab = ModeSelectionPanels::CreatedSlimeTemplate(canvas);

    BuildTopBar(shell, *hub);
    shell.SettingsPopup(*hub);
    LoadingScreen loading = shell.Loading();
    hub->FadeImage = loading.root;
    hub->ProgressBarLoading = loading.bar;
    hub->bb = shell.BannerCaller();

    FillCatalogues(*controller->AddComponent<myDatBase>());
}
