/*
 * Builds the three panels that slide in over the pager, and the template for one item of the
 * player's slime list. Each panel builder makes an off-screen layer through PanelLayer, puts its
 * contents on the ribbon panel and stores the references the hub needs later. The hub starts a
 * layer's move-in tween by its id; when the quest or classic panel lands, the tween's completion
 * calls back into the hub for a ting and the list entrance. Button and tween callbacks use
 * ModeSelection::instance, not the hub reference passed to the builder, so the instance must be
 * set by the time they run.
 */
#include "menus/ModeSelectionPanels.h"

#include <string>

#include "effects/TweenEffects.h"
#include "making/CreateSlimeType.h"
#include "menus/ModeSelection.h"
#include "menus/ModeSelectionEmptyHint.h"
#include "platform/render/Resources.h"
#include "platform/tween/Animator.h"
#include "platform/tween/TweenAnimations.h"
#include "scenekit/SceneKit.h"
#include "state/GameCatalogue.h"

using namespace SceneKit;

namespace ModeSelectionPanels {

namespace {

constexpr Vector2 kPanelPosition{0, -56};
// While the layer waits at x = 900, the left edge of this 700-wide panel is at 550, well past the
// 375 half-width of the 750-wide pager.
constexpr Vector2 kPanelSize{700, 1060};

// A full-screen layer waiting off screen, with its move-in tween and the ribbon panel; returns the
// panel.
Transform* PanelLayer(Transform* canvas, const std::string& name, const std::string& heading,
                      const std::string& moveIn, GameObject*& layer) {
    // The tween belongs to the layer, not to the panel, so everything beneath it moves as one. The
    // layer stays active while it waits; only its position keeps it out of view.
    layer = Group(canvas, name, {kOffScreenX, 0});
    SlideIn(layer, moveIn, {kOffScreenX, 0, 0}, {0, 0, 0}, 0.5f, 0.15f);
    return RibbonPanel(layer->transform, name + "Panel", heading, kPanelPosition, kPanelSize);
}

// The first-run entrance of a level list: the grid grows into place.
void Entrance(GameObject* content) {
    // Both level lists use this one id, since each tween sits on its own grid. The hub looks for
    // it by this name.
    GrowIn(content, "ScrollViewItems", 0.6f, 0.6f, false);
}

void QuestLevelBubble(Transform* list, ModeSelection& hub, int level) {
    const std::string n = std::to_string(level);
    // No position is given because the list's grid places its items; the bubble's size equals the
    // 112 by 112 cell set in BuildQuestPanel.
    Button* button = IconButton(list, "QuestLevel" + n, "LevelBubble", {}, 112,
                                [level] { ModeSelection::instance->QuestLevelsButtonClicked(level); });
    // Played levels are opened by the hub when it starts.
    button->SetEnabled(false);
    Label(button->transform, "Digits", n, {0, 4}, {112, 112}, 48, kInk);
    // Added after the digits, the cover lies over them and hides the number as well as the bubble
    // while the level is locked.
    Image* cover =
        Plate(button->transform, "SlimeCover", "LevelBubble", {}, {112, 112}, {0.55f, 0.5f, 0.62f, 1.f});
    cover->raycastTarget = true;  // part of the bubble's tap area, as the bubble itself
    Picture(cover->transform, "Lock", "Lock", {0, 0}, {60, 60});
    // Entries are appended as the levels are built, so level n ends up at index n - 1. Building
    // the panel twice for one hub would break that.
    hub.QuestSavedLevels.push_back({"Level" + n, button->gameObject, cover->gameObject});
}

void ClassicLevelButton(Transform* list, int level) {
    // Unlike the quest bubbles, these have no cover and are not disabled, so the player can pick
    // any classic level from the start.
    Button* button = CardButton(list, "ClassicLevel" + std::to_string(level), "PanelSmall", {}, {180, 180},
                                [level] { ModeSelection::instance->ClassicLevelsButtonClicked(level); });
    TexturePicture(button->transform, "Slime", Resources::LoadTexture(GameCatalogue::ClassicThumb(level)),
                   {0, 2}, {136, 136});
    // The badge sits on the lower right corner: its outer edges reach 62 + 31 = 93, just past the
    // card's edge at 90.
    NumberBadge(button->transform, level, {62, -62}, 62, "RoundPink");
}

}  // namespace

GameObject* BuildQuestPanel(Transform* canvas, ModeSelection& hub) {
    GameObject* layer = nullptr;
    Transform* panel = PanelLayer(canvas, "QuestLevels", "Pip-Pip's Quest", "MoveIn_QuestMode", layer);
    // Text 0 has a second reader: the pager's quest page copies it when it is filled. "Level 1" is
    // only the starting value until the hub writes the real level.
    hub.ModeSelection_QuestLevelNumberTexts[0] =
        Label(panel, "QuestLevelNumber", "Level 1", {0, 392}, {500, 70}, 50, kPink)->gameObject;
    Label(panel, "QuestHint", "Replay the levels you have played", {0, 336}, {600, 50}, 30);
    GameObject* list = ScrollList(panel, {.name = "QuestLevelList",
                                          .position = {0, -4},
                                          .viewSize = {620, 628},
                                          .cell = {112, 112},
                                          .columns = 4});
    // The tween scales the grid itself, so the bubbles added afterwards grow with it.
    Entrance(list);
    hub.SlimeLevelsMode_Contents[0] = list;
    // Twenty bubbles in four columns make five rows: 560 of the 628 view height before any
    // spacing.
    for (int level = 1; level <= 20; ++level) QuestLevelBubble(list->transform, hub, level);
    Button* play = LabelButton(panel, "PlayQuestButton", "Play quest", {0, -392}, {440, 124}, "PillPink",
                               [] { ModeSelection::instance->QuestModeClicked(); });
    play->gameObject->AddComponent<ItemsScaleEffect>(1.05f, 0.6f);
    // Moves the button's own caption up by 20 to free the lower half of the face for the level
    // text added next.
    if (Transform* label = play->transform->Find("Label"))
        label->gameObject->GetComponent<RectTransform>()->SetAnchoredPosition({0, 20});
    // The second level text rides on the play button, on its face above the pill's lower lip:
    // where the quest goes on.
    hub.ModeSelection_QuestLevelNumberTexts[1] =
        Label(play->transform, "NextLevel", "Level 1", {0, -22}, {400, 34}, 26, Color::white())->gameObject;
    // A ting as the panel lands, then the first-run entrance of its level list.
    for (TweenAnimation* in : TweenAnimations::Find(layer, "MoveIn_QuestMode"))
        in->onComplete = [] {
            // Nothing here checks for a first run; whether the entrance still has to play is left
            // to the hub.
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
    make->gameObject->AddComponent<ItemsScaleEffect>(1.05f, 0.6f);
    Text* tapHint =
        Label(panel, "MySlimesHint", "Tap one of your slimes to play with it", {0, 262}, {600, 50}, 30);
    // The list is built empty and the hub fills it later. Its cell matches the 180 by 190 of
    // CreatedSlimeTemplate, so change the two together.
    GameObject* list = ScrollList(panel, {.name = "MySlimeList", .position = {0, -120}, .cell = {180, 190}});
    hub.MySlimeModeScroll_Content = list;
    GameObject* hint = Group(panel, "NoSlimesYet", {0, -120}, {600, 400});
    Picture(hint->transform, "Bowl", "Bowl", {0, 60}, {360, 225})->color = {1, 1, 1, 0.6f};
    Label(hint->transform, "NoSlimesText", "No slimes yet. Make your first one!", {0, -110}, {560, 60}, 34,
          kInk);
    // The component sits on the layer, which stays active, rather than on the hint it switches
    // off; from there it can bring the hint back when the list is empty again.
    auto* empty = layer->AddComponent<ModeSelectionEmptyHint>();
    empty->List = list;
    empty->Hint = hint;
    empty->ListHint = tapHint->gameObject;
    hub.SlimeLevels_Modes[1] = layer;
    return layer;
}

GameObject* BuildClassicPanel(Transform* canvas, ModeSelection& hub) {
    GameObject* layer = nullptr;
    Transform* panel = PanelLayer(canvas, "ClassicLevels", "Classic slimes", "MoveIn_ClassicMode", layer);
    Label(panel, "ClassicHint", "Pick a slime and squish it", {0, 392}, {600, 60}, 34);
    GameObject* list =
        ScrollList(panel, {.name = "ClassicLevelList", .position = {0, -45}, .viewSize = {620, 830}});
    Entrance(list);
    hub.SlimeLevelsMode_Contents[1] = list;
    // Levels count from 1 and the last one is included, as both the thumbnail lookup and the click
    // handler take the level number itself.
    for (int level = 1; level <= GameCatalogue::kClassicLevelCount; ++level)
        ClassicLevelButton(list->transform, level);
    for (TweenAnimation* in : TweenAnimations::Find(layer, "MoveIn_ClassicMode"))
        in->onComplete = [] {
            ModeSelection::instance->PlayTingSound();
            ModeSelection::instance->ClassicLevels_MoveScrollViewItems();
        };
    hub.SlimeLevels_Modes[2] = layer;
    return layer;
}

GameObject* CreatedSlimeTemplate(Transform* parent) {
    GameObject* item = Group(parent, "CreatedSlimePrefab", {}, {180, 190});
    // The card gets no click action of its own; the CreateSlimeType added below is the pick
    // handler.
    Button* card = CardButton(item->transform, "SlimeCard", "PanelSmall", {}, {176, 176}, nullptr);
    GameObject* pictures = Group(card->transform, "Pictures", {}, {176, 176});
    auto* pick = card->gameObject->AddComponent<CreateSlimeType>();
    pick->CreatedSlime = TexturePicture(pictures->transform, "Slime", nullptr, {0, 0}, {140, 140});
    // The spots are slightly uneven, yet each 48-wide picture stays within the 140 by 140 slime:
    // the furthest edges reach 42 + 24 = 66, against a half-width of 70.
    const Vector2 spots[] = {{-40, 38}, {42, 30}, {-30, -40}, {38, -42}};
    for (int d = 0; d < 4; ++d) {
        RawImage* deco = TexturePicture(pictures->transform, "Decoration" + std::to_string(d + 1), nullptr,
                                        spots[d], {48, 48});
        // Only the first decoration picture is handed to the pick handler; the other three are
        // reached as children of "Pictures", after the slime at index 0.
        if (d == 0) pick->CreatedDecoration = deco;
    }
    // The newest slime bounces: a squash loop that only its enabled animator plays.
    Squish(card->gameObject, {1.07f, 0.95f}, 0.5f, "Bounce", false);
    auto* animator = card->gameObject->AddComponent<Animator>();
    // The state refers to the tween by its id, so this "Bounce" has to match the one given to
    // Squish.
    animator->states.push_back({"Bounce", {"Bounce"}, {}, nullptr});
    // Disabled in the template so that items start out still; the animator is to be enabled for
    // the newest slime alone.
    animator->SetEnabled(false);
    item->SetActive(false);
    return item;
}

}  // namespace ModeSelectionPanels
