#include "menus/ModeSelectionPanels.h"

#include <string>

#include "making/CreateSlimeType.h"
#include "menus/MenuWidgets.h"
#include "menus/ModeSelection.h"
#include "menus/ModeSelectionEmptyHint.h"
#include "menus/ModeSelectionParts.h"
#include "platform/render/Resources.h"
#include "platform/tween/Animator.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/tween/TweenAnimations.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"

using namespace ModeSelectionParts;
using MenuWidgets::Label;
using MenuWidgets::LabelButton;

namespace ModeSelectionPanels {

namespace {

constexpr Vector2 kPanelPosition{0, -56};
constexpr Vector2 kPanelSize{700, 1060};

// A full-screen layer waiting off screen, with its move-in tween and the ribbon panel; returns the
// panel.
Transform* PanelLayer(Transform* canvas, const std::string& name, const std::string& heading,
                      const std::string& moveIn, GameObject*& layer) {
    layer = UIFactory::CreateElement(name, canvas, {kOffScreenX, 0}, {750, 1334});
    Slide(layer, moveIn, {kOffScreenX, 0, 0}, {0, 0, 0}, true, 0.5f, 0.15f);
    return RibbonPanel(layer->transform, name + "Panel", heading, kPanelPosition, kPanelSize);
}

// A vertical scroll list: a clipping view that catches drags and a content that grows with its
// grid of cells. Returns the content.
GameObject* VerticalList(Transform* parent, const std::string& name, Vector2 position, Vector2 viewSize,
                         Vector2 cell, int columns) {
    Image* view = UIFactory::CreateImage(name, parent, position, viewSize, nullptr, Color::clear());
    view->gameObject->AddComponent<RectMask2D>();
    GameObject* content = UIFactory::CreateElement(name + "Content", view->transform);
    auto* rt = content->GetComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = {0.5f, 1.f};
    rt->pivot = {0.5f, 1.f};
    rt->SetAnchoredPosition({0, 0});
    auto* grid = content->AddComponent<GridLayoutGroup>();
    grid->cellSize = cell;
    grid->spacing = {18, 14};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = columns;
    grid->padding.top = 6;
    grid->padding.bottom = 6;
    grid->fitToContent = true;
    auto* scroll = view->gameObject->AddComponent<ScrollRect>();
    scroll->content = rt;
    scroll->viewport = view->rectTransform();
    scroll->horizontal = false;
    scroll->vertical = true;
    return content;
}

// The first-run entrance of a level list: the grid grows into place.
void Entrance(GameObject* content) {
    auto* a = content->AddComponent<TweenAnimation>();
    a->id = "ScrollViewItems";
    a->kind = TweenAnimationKind::Scale;
    a->useFrom = true;
    a->from = {0.6f, 0.6f, 1};
    a->to = {1, 1, 1};
    a->duration = 0.6f;
    a->ease = EaseType::easeOutBack;
    a->autoPlay = false;
}

// A circle with a number: the level's badge.
Image* NumberBadge(Transform* parent, int number, Vector2 position, float size, const std::string& sprite) {
    Image* badge = Picture(parent, "Number", sprite, position, {size, size});
    Label(badge->transform, "Digits", std::to_string(number), {0, 3}, {size, size}, size * 0.45f,
          Color::white());
    return badge;
}

void QuestLevelBubble(Transform* list, ModeSelection& hub, int level) {
    const std::string n = std::to_string(level);
    Button* button = MenuWidgets::IconButton(list, "QuestLevel" + n, "LevelBubble", {}, 112, [level] {
        ModeSelection::instance->QuestLevelsButtonClicked(level);
    });
    // Played levels are opened by the hub when it starts.
    button->SetEnabled(false);
    Label(button->transform, "Digits", n, {0, 4}, {112, 112}, 48, MenuWidgets::kInk);
    Image* cover = UIFactory::CreateImage("SlimeCover", button->transform, {}, {112, 112},
                                          Resources::LoadSprite("LevelBubble"), {0.55f, 0.5f, 0.62f, 1.f});
    Picture(cover->transform, "Lock", "Lock", {0, 0}, {60, 60});
    hub.QuestSavedLevels.push_back({"Level" + n, button->gameObject, cover->gameObject});
}

void ClassicLevelButton(Transform* list, int level) {
    const std::string n = std::to_string(level);
    Button* button = UIFactory::CreateButton("ClassicLevel" + n, list, {}, {180, 180},
                                             Resources::LoadSprite("PanelSmall"));
    button->transition = Selectable::Transition::Scale;
    button->pressedScale = 0.93f;
    button->onClick.AddListener([level] { ModeSelection::instance->ClassicLevelsButtonClicked(level); });
    TexturePicture(button->transform, "Slime", Resources::LoadTexture("Classic" + n), {0, 2}, {136, 136});
    NumberBadge(button->transform, level, {62, -62}, 62, "RoundPink");
}

}  // namespace

GameObject* BuildQuestPanel(Transform* canvas, ModeSelection& hub) {
    GameObject* layer = nullptr;
    Transform* panel = PanelLayer(canvas, "QuestLevels", "Pip-Pip's Quest", "MoveIn_QuestMode", layer);
    hub.ModeSelection_QuestLevelNumberTexts[0] =
        Label(panel, "QuestLevelNumber", "Level 1", {0, 392}, {500, 70}, 50, MenuWidgets::kPink)->gameObject;
    Label(panel, "QuestHint", "Replay the levels you have played", {0, 336}, {600, 50}, 30);
    GameObject* list = VerticalList(panel, "QuestLevelList", {0, -4}, {620, 628}, {112, 112}, 4);
    Entrance(list);
    hub.SlimeLevelsMode_Contents[0] = list;
    for (int level = 1; level <= 20; ++level) QuestLevelBubble(list->transform, hub, level);
    Button* play = LabelButton(panel, "PlayQuestButton", "Play quest", {0, -392}, {440, 124}, "PillPink",
                               [] { ModeSelection::instance->QuestModeClicked(); });
    Pulse(play->gameObject, 1.05f, 0.6f);
    if (Transform* label = play->transform->Find("Label"))
        label->gameObject->GetComponent<RectTransform>()->SetAnchoredPosition({0, 16});
    // The second level text rides on the play button: where the quest goes on.
    hub.ModeSelection_QuestLevelNumberTexts[1] =
        Label(play->transform, "NextLevel", "Level 1", {0, -30}, {400, 40}, 28, Color::white())->gameObject;
    // A ting as the panel lands, then the first-run entrance of its level list.
    for (TweenAnimation* in : TweenAnimations::Find(layer, "MoveIn_QuestMode"))
        in->onComplete = [] {
            ModeSelection::instance->PlayTingSound();
            ModeSelection::instance->QuestLevels_MoveScrollViewItems();
        };
    hub.SlimeLevels_Modes[0] = layer;
    return layer;
}

GameObject* BuildMySlimesPanel(Transform* canvas, ModeSelection& hub) {
    GameObject* layer = nullptr;
    Transform* panel = PanelLayer(canvas, "MySlimes", "My slimes", "MoveIn_CreateMode", layer);
    Button* make = LabelButton(panel, "MakeSlimeButton", "Make a slime", {0, 360}, {460, 116}, "PillPink",
                               [] { ModeSelection::instance->SlimeMakingButtonClicked(); });
    Pulse(make->gameObject, 1.05f, 0.6f);
    Label(panel, "MySlimesHint", "Tap one of your slimes to play with it", {0, 262}, {600, 50}, 30);
    GameObject* list = VerticalList(panel, "MySlimeList", {0, -120}, {620, 680}, {180, 190}, 3);
    hub.MySlimeModeScroll_Content = list;
    GameObject* hint = UIFactory::CreateElement("NoSlimesYet", panel, {0, -120}, {600, 400});
    Picture(hint->transform, "Bowl", "Bowl", {0, 60}, {360, 225})->color = {1, 1, 1, 0.6f};
    Label(hint->transform, "NoSlimesText", "No slimes yet. Make your first one!", {0, -110}, {560, 60}, 34,
          MenuWidgets::kInk);
    auto* empty = layer->AddComponent<ModeSelectionEmptyHint>();
    empty->List = list;
    empty->Hint = hint;
    hub.SlimeLevels_Modes[1] = layer;
    return layer;
}

GameObject* BuildClassicPanel(Transform* canvas, ModeSelection& hub) {
    GameObject* layer = nullptr;
    Transform* panel = PanelLayer(canvas, "ClassicLevels", "Classic slimes", "MoveIn_ClassicMode", layer);
    Label(panel, "ClassicHint", "Pick a slime and squish it", {0, 392}, {600, 60}, 34);
    GameObject* list = VerticalList(panel, "ClassicLevelList", {0, -45}, {620, 830}, {180, 180}, 3);
    Entrance(list);
    hub.SlimeLevelsMode_Contents[1] = list;
    for (int level = 1; level <= 30; ++level) ClassicLevelButton(list->transform, level);
    for (TweenAnimation* in : TweenAnimations::Find(layer, "MoveIn_ClassicMode"))
        in->onComplete = [] {
            ModeSelection::instance->PlayTingSound();
            ModeSelection::instance->ClassicLevels_MoveScrollViewItems();
        };
    hub.SlimeLevels_Modes[2] = layer;
    return layer;
}

GameObject* CreatedSlimeTemplate(Transform* parent) {
    GameObject* item = UIFactory::CreateElement("CreatedSlimePrefab", parent, {}, {180, 190});
    Button* card = UIFactory::CreateButton("SlimeCard", item->transform, {}, {176, 176},
                                           Resources::LoadSprite("PanelSmall"));
    card->transition = Selectable::Transition::Scale;
    card->pressedScale = 0.93f;
    GameObject* pictures = UIFactory::CreateElement("Pictures", card->transform, {}, {176, 176});
    auto* pick = card->gameObject->AddComponent<CreateSlimeType>();
    pick->CreatedSlime = TexturePicture(pictures->transform, "Slime", nullptr, {0, 0}, {140, 140});
    const Vector2 spots[] = {{-40, 38}, {42, 30}, {-30, -40}, {38, -42}};
    for (int d = 0; d < 4; ++d) {
        RawImage* deco = TexturePicture(pictures->transform, "Decoration" + std::to_string(d + 1), nullptr,
                                        spots[d], {48, 48});
        if (d == 0) pick->CreatedDecoration = deco;
    }
    // The newest slime bounces: a squash loop that only its enabled animator plays.
    auto* bounce = card->gameObject->AddComponent<TweenAnimation>();
    bounce->id = "Bounce";
    bounce->kind = TweenAnimationKind::Scale;
    bounce->to = {1.07f, 0.95f, 1};
    bounce->duration = 0.5f;
    bounce->ease = EaseType::easeInOutSine;
    bounce->loops = -1;
    bounce->loopType = LoopType::pingPong;
    bounce->autoPlay = false;
    auto* animator = card->gameObject->AddComponent<Animator>();
    animator->states.push_back({"Bounce", {"Bounce"}, {}, nullptr});
    animator->SetEnabled(false);
    item->SetActive(false);
    return item;
}

}  // namespace ModeSelectionPanels
