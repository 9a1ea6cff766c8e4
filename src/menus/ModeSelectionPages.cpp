/*
 * Builds the hub's category pager: a row of six tabs, an inactive page and dot to copy, and six
 * functions that each fill one page. The page functions receive only a parent, so their buttons
 * reach the hub through ModeSelection::instance, while BuildTabs is handed the hub and the pager.
 * Position alone ties a tab to its page: tab k glides to page k, so the words in BuildTabs and the
 * list in PageContents must keep the same order. QuestPage copies a text that the quest panel
 * registers with the hub, so that panel has to be built before the page is filled.
 */
#include "menus/ModeSelectionPages.h"

#include <string>

#include "effects/TweenEffects.h"
#include "menus/HorizontalScrollSnap.h"
#include "menus/ModeSelection.h"
#include "menus/SoundController.h"
#include "platform/render/Resources.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIFactory.h"
#include "scenekit/SceneKit.h"
#include "shop/CardsPage.h"
#include "shop/GalleryPage.h"
#include "shop/ShopPage.h"

using namespace SceneKit;

namespace ModeSelectionPages {

namespace {

// On a 790-tall page the panel runs from -378 to 322, which leaves 73 free above it and 17 below.
constexpr Vector2 kPanelPosition{0, -28};
constexpr Vector2 kPanelSize{660, 700};
// The panel's face ends 42 above its bottom edge (the rest is the rim): a page's button keeps
// its pill on the face.
constexpr float kButtonY = -246.f;
// The face ends at -350 + 42 = -308. A 96-tall pill here ends at -300 and a 112-tall one at
// kButtonY ends at -302, so both stay on it; a taller pill needs a higher centre.
constexpr float kSmallButtonY = -252.f;  // a 96-tall pill under a line of text

// Every page button asks the live hub at tap time.
template <class F>
std::function<void()> Hub(F action) {
    // The action is copied into the returned function, but the hub is looked up afresh on each
    // tap. A hub must therefore be live whenever a page button can be tapped.
    return [action] { action(*ModeSelection::instance); };
}

GameObject* PageRoot(Transform* parent, const std::string& name) {
    return Group(parent, name, {}, {kPageWidth, kPageHeight});
}

Text* Body(Transform* panel, const std::string& name, const std::string& text, float y) {
    return Paragraph(panel, name, text, {0, y}, {560, 100});
}

GameObject* FunPage(Transform* parent) {
    GameObject* root = PageRoot(parent, "FunContent");
    Transform* panel = RibbonPanel(root->transform, "FunPanel", "Let's squish!", kPanelPosition, kPanelSize);
    // Classic slides a panel in over the pager, whereas Painter, Guess, Photo and the lab are ways
    // out of the hub and start the loading transition.
    Button* classic = ModeCard(panel, "FunClassicCard", "ModeClassic", "Classic", {-148, 176}, 172,
                               Hub([](ModeSelection& h) { h.ClassicSlimelicked(); }));
    classic->gameObject->AddComponent<PlayButtonTween>();
    ModeCard(panel, "FunPainterCard", "ModePainter", "Painter", {148, 176}, 172,
             Hub([](ModeSelection& h) { h.SlimePainterButtonClicked(); }));
    ModeCard(panel, "FunGuessCard", "ModeGuess", "Guess", {-148, -50}, 172,
             Hub([](ModeSelection& h) { h.GuessSlimeButtonClicked(); }));
    ModeCard(panel, "FunPhotoCard", "ModePhoto", "Photo", {148, -50}, 172,
             Hub([](ModeSelection& h) { h.SlimeImageButtonClicked(); }));
    LabelButton(panel, "FunLabButton", "Slime lab", {0, kSmallButtonY}, {400, 96}, "PillMint",
                Hub([](ModeSelection& h) { h.SlimeLabButtonClicked(); }));
    return root;
}

GameObject* MySlimesPage(Transform* parent) {
    GameObject* root = PageRoot(parent, "MySlimesContent");
    Transform* panel = RibbonPanel(root->transform, "MySlimesPanel", "My slimes", kPanelPosition, kPanelSize);
    // The picture and the pill below it make the same call, so either one opens the my-slimes
    // panel.
    Button* card = IconButton(panel, "MySlimesCard", "ModeCreate", {0, 110}, 280,
                              Hub([](ModeSelection& h) { h.CreateSlimeClicked(); }));
    card->gameObject->AddComponent<PlayButtonTween>();
    Body(panel, "MySlimesText", "Mix glue, colours and toppings, then keep your slime for ever!", -100);
    LabelButton(panel, "MySlimesButton", "Open my slimes", {0, kButtonY}, {420, 112}, "PillPink",
                Hub([](ModeSelection& h) { h.CreateSlimeClicked(); }));
    return root;
}

GameObject* CardCollectionPage(Transform* parent) {
    GameObject* root = PageRoot(parent, "CardCollectionContent");
    Transform* panel =
        RibbonPanel(root->transform, "CollectionPanel", "Collection", kPanelPosition, kPanelSize);
    CardsPage::Fill(panel);
    return root;
}

GameObject* QuestPage(Transform* parent) {
    GameObject* root = PageRoot(parent, "QuestContent");
    Transform* panel =
        RibbonPanel(root->transform, "QuestPagePanel", "Pip-Pip's Quest", kPanelPosition, kPanelSize);
    Button* card = IconButton(panel, "QuestCard", "ModeQuest", {0, 120}, 260,
                              Hub([](ModeSelection& h) { h.TriviaChallengeClicked(); }));
    card->gameObject->AddComponent<PlayButtonTween>();
    // The page is filled after the hub has written its level texts: it shows the same level.
    std::string level = "Level 1";
    // The text is copied once, while the page is being filled; a later change to the hub's text
    // does not reach this label. If the hub, its text object or the Text component is absent,
    // "Level 1" stays.
    if (ModeSelection::instance)
        if (GameObject* shown = ModeSelection::instance->ModeSelection_QuestLevelNumberTexts[0].get())
            if (Text* t = shown->GetComponent<Text>()) level = t->text;
    Label(panel, "QuestPageLevel", level, {0, -62}, {400, 70}, 50, kPink);
    Body(panel, "QuestPageText", "Twenty slime challenges", -122);
    LabelButton(panel, "QuestPageButton", "Start quest", {0, kButtonY}, {420, 112}, "PillLavender",
                Hub([](ModeSelection& h) { h.TriviaChallengeClicked(); }));
    return root;
}

GameObject* GalleryPage(Transform* parent) {
    GameObject* root = PageRoot(parent, "GalleryContent");
    Transform* panel = RibbonPanel(root->transform, "GalleryPanel", "Gallery", kPanelPosition, kPanelSize);
    // Inside a function of the same name this still finds the Fill from shop/GalleryPage.h,
    // because a name before :: is looked up among namespaces and types only, not functions.
    // ShopPage below relies on the same rule.
    GalleryPage::Fill(panel);
    return root;
}

GameObject* ShopPage(Transform* parent) {
    GameObject* root = PageRoot(parent, "ShopContent");
    Transform* panel = RibbonPanel(root->transform, "ShopPanel", "Shop", kPanelPosition, kPanelSize);
    ShopPage::Fill(panel);
    LabelButton(panel, "RateButton", "Rate us", {0, kSmallButtonY}, {380, 96}, "PillPink",
                Hub([](ModeSelection& h) { h.RateUsButtonClicked(); }));
    return root;
}

// One tab face: a small card with the tab's word, muted (normal) or bright and raised (lit).
GameObject* TabFace(Transform* tab, const std::string& name, const std::string& word, bool lit) {
    // The lit face is 10 larger each way and sits 6 higher, so it spans -42 to 54 and rises above
    // the normal one, which ends at 43.
    const Vector2 size = lit ? Vector2{118, 96} : Vector2{108, 86};
    Image* face =
        Plate(tab, name, "PanelSmall", {0, lit ? 6.f : 0.f}, size, lit ? Color::white() : kLavender);
    Label(face->transform, "Word", word, {0, 2}, size, lit ? 30.f : 27.f, lit ? kInk : Color::white());
    return face->gameObject;
}

}  // namespace

GameObject* BuildTabs(Transform* parent, ModeSelection& hub, HorizontalScrollSnap& pager, Vector2 position) {
    GameObject* row = Group(parent, "Categories", position, {750, 100});
    const char* words[] = {"Fun", "Mine", "Cards", "Quest", "Art", "Shop"};
    HorizontalScrollSnap* snap = &pager;
    for (int k = 0; k < 6; ++k) {
        // Six tabs 124 apart run from -310 to 310, centred in the row. Each tap area is 118 wide,
        // so neighbours keep a gap of 6.
        const float x = -310.f + 124.f * static_cast<float>(k);
        // The lambda holds a plain pointer to the pager, so the pager must outlive the tabs; k is
        // copied, giving each tab its own page index.
        Button* tab = TapArea(row->transform, std::string("Tab") + words[k], {x, 0}, {118, 100}, [snap, k] {
            SoundController::Play(GameSound::Click);
            snap->SlideTo(k);
        });
        // The order of these two calls fixes the child indices: normal is 0, lit is 1. Every tab
        // starts out normal, even the first.
        TabFace(tab->transform, "Normal", words[k], false);
        TabFace(tab->transform, "Lit", words[k], true)->SetActive(false);
        // Entries are appended, so building the tabs twice for one hub would leave twelve entries
        // and break the match between index and page.
        hub.MainCategories.push_back(tab->gameObject);
    }
    return row;
}

GameObject* PageTemplate(Transform* parent) {
    // The page is fully transparent, so what the player sees comes from the panel placed on it.
    Image* page = Plate(parent, "BannerPrefab", "", {}, {kPageWidth, kPageHeight}, Color::clear());
    page->gameObject->AddComponent<Button>();
    page->gameObject->SetActive(false);
    return page->gameObject;
}

GameObject* DotTemplate(Transform* parent) {
    Toggle* dot = UIFactory::CreateToggle("PagePrefab", parent, {}, {34, 34});
    // The dots only show where the player is; the swipe and the tabs move the pager.
    for (Image* image : dot->gameObject->GetComponentsInChildren<Image>(true)) image->raycastTarget = false;
    dot->gameObject->GetComponent<Image>()->sprite = Resources::LoadSprite("PageDot");
    dot->graphic.Get(dot->gameObject)->GetComponent<Image>()->sprite = Resources::LoadSprite("PageDotActive");
    // The active mark gets the same 34 by 34 as the dot, so it covers the plain picture exactly.
    dot->graphic.Get(dot->gameObject)->GetComponent<RectTransform>()->sizeDelta = {34, 34};
    dot->gameObject->SetActive(false);
    return dot->gameObject;
}

std::vector<Prefab> PageContents() {
    // These are the functions themselves, not built pages: nothing is created until one is called
    // with a parent.
    return {FunPage, MySlimesPage, CardCollectionPage, QuestPage, GalleryPage, ShopPage};
}

}  // namespace ModeSelectionPages
