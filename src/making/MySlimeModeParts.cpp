/*
 * Builds the making scene's moving parts: the tool's icons, instruction ribbons, the progress bar,
 * the item rows, the hint hand and the leave popup. The builders create their objects, hang named
 * tweens on them and return the object the caller then plays or activates; QuitPopup returns the
 * popup's root, with its tween on the panel inside. Parts that wait for their turn start out of
 * view, by position, by zero scale or by being inactive.
 */
#include "making/MySlimeModeParts.h"

#include "making/SlimeMakingGamePlay.h"
#include "platform/render/Resources.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "scenekit/SceneKit.h"

using namespace SceneKit;

namespace MySlimeModeParts {

namespace {

constexpr Vector3 kIconAway{3.6f, 0.4f, 0};
constexpr float kIconScale = 0.52f;
constexpr Vector2 kBarFill{524, 44};
// The bar's marks, where the ticks sit.
constexpr float kMarks[] = {0.2f, 0.45f, 0.7f, 1.f};

// Neither tween starts by itself, and callers set the starting state themselves: Instruction
// scales a hidden ribbon to 0, MakingBar deactivates the bar.
void ShowHide(GameObject* o) {
    AddTween(o, {.id = "Show",
                 .kind = TweenAnimationKind::Scale,
                 .from = Vector3{0, 0, 1},
                 .to = {1, 1, 1},
                 .seconds = 0.4f,
                 .ease = EaseType::easeOutBack,
                 .autoPlay = false});
    AddTween(o, {.id = "Hide",
                 .kind = TweenAnimationKind::Scale,
                 .from = Vector3{1, 1, 1},
                 .to = {0, 0, 1},
                 .seconds = 0.25f,
                 .ease = EaseType::easeInBack,
                 .autoPlay = false});
}

}  // namespace

// The anchor is the middle of the canvas top and y grows upwards, so fromTop is negative to go
// down: -318 puts the element 318 below the edge.
Transform* TopEdge(Transform* canvas, const std::string& name, float fromTop) {
    GameObject* edge = UIFactory::CreateElement(name, canvas, {}, {750, 130});
    auto* place = edge->GetComponent<RectTransform>();
    place->anchorMin = place->anchorMax = {0.5f, 1.f};
    place->SetAnchoredPosition({0, fromTop});
    return edge->transform;
}

GameObject* ToolIcon(GameObject* tool, const std::string& name, const std::string& sprite,
                     std::function<void()> arrived) {
    GameObject* icon = GameObject::Create(name, tool->transform);
    // In does not play until asked, so the icon is parked here by hand; at the tool's origin it
    // would look as if it had already arrived.
    icon->transform->localPosition = kIconAway;
    icon->transform->localScale = {kIconScale, kIconScale, 1};
    auto* art = icon->AddComponent<SpriteRenderer>();
    art->sprite = Resources::LoadSprite(sprite);
    art->sortingOrder = 20;
    // The arrived callback hangs on In alone; Out reports nothing when it ends.
    AddTween(icon, {.id = "In",
                    .from = kIconAway,
                    .to = {},
                    .seconds = 0.5f,
                    .ease = EaseType::easeOutBack,
                    .autoPlay = false})
        ->onComplete = std::move(arrived);
    AddTween(icon, {.id = "Out",
                    .from = Vector3{},
                    .to = kIconAway,
                    .seconds = 0.35f,
                    .ease = EaseType::easeInBack,
                    .autoPlay = false});
    return icon;
}

GameObject* Instruction(Transform* parent, const std::string& name, const std::string& text, bool shown) {
    Image* ribbon = UIFactory::CreateImage(name, parent, {}, {600, 150}, Resources::LoadSprite("Ribbon"));
    ribbon->raycastTarget = false;
    Label(ribbon->transform, "Text", text, {0, 14}, {520, 80}, 38, Color::white());
    ShowHide(ribbon->gameObject);
    // Hidden by scale and left active, so Show can still play on it.
    if (!shown) ribbon->transform->localScale = {0, 0, 1};
    return ribbon->gameObject;
}

GameObject* MakingBar(Transform* canvas, SlimeMakingGamePlay& making, Image*& fill) {
    Transform* top = TopEdge(canvas, "ProgressBarPlace", -318);
    Bar bar =
        MakeBar(top, {.name = "ProgressBar", .fillName = "ProgressFill", .fillSize = kBarFill, .fill = 0.f});
    Image* frame = bar.frame;
    fill = bar.fill;
    for (int k = 0; k < 4; ++k) {
        // Places mark m at -262 + 524 * m from the middle: -157.2, -26.2 and 104.8. The last tick
        // would sit at 262, on the very end, and is pulled in by 8 to 254. The marks repeat those
        // at which GamePlayDrag completes its steps, so both tables must change together.
        const Vector2 at{-kBarFill.x * 0.5f + kBarFill.x * kMarks[k] - (k == 3 ? 8.f : 0.f), 0};
        Image* unlit = UIFactory::CreateImage("Tick" + std::to_string(k), frame->transform, at, {60, 60},
                                              Resources::LoadSprite("TickMarkEmpty"));
        unlit->raycastTarget = false;
        Image* lit = UIFactory::CreateImage("TickLit" + std::to_string(k), unlit->transform, {}, {60, 60},
                                            Resources::LoadSprite("TickMark"));
        lit->raycastTarget = false;
        AddTween(lit->gameObject, {.id = "Pop",
                                   .kind = TweenAnimationKind::Scale,
                                   .from = Vector3{1.6f, 1.6f, 1},
                                   .to = {1, 1, 1},
                                   .seconds = 0.4f,
                                   .ease = EaseType::easeOutBack});
        lit->gameObject->SetActive(false);
        // Index k is the same mark in both lists. They are only appended to here, so calling this
        // twice for one controller would add four more entries to each.
        making.AllTickImages.push_back(unlit->gameObject);
        making.TickImages_ProgressBar.push_back(lit->gameObject);
    }
    ShowHide(frame->gameObject);
    frame->gameObject->SetActive(false);
    return frame->gameObject;
}

// A bottom row hangs on the canvas's lower edge and ignores position; a middle row takes position
// from the centre. The panel moves inside its place element, so the tween coordinates are relative
// to the row's resting point.
GameObject* ItemRow(Transform* canvas, const std::string& name, Vector2 position, float height, bool bottom,
                    Ref<GameObject>& content) {
    GameObject* place = UIFactory::CreateElement(name + "Place", canvas, {}, {750, height + 40});
    auto* anchor = place->GetComponent<RectTransform>();
    anchor->anchorMin = anchor->anchorMax = {0.5f, bottom ? 0.f : 0.5f};
    anchor->SetAnchoredPosition(bottom ? Vector2{0, height * 0.5f + 40} : position);
    Image* panel = UIFactory::CreateImage(name, place->transform, {}, {730, height + 30},
                                          Resources::LoadSprite("PanelWide"));
    // Far enough to be out of sight. A bottom row of height 150 rests with its centre 115 above
    // the edge and starts at 115 - 270 = -155, with the panel's top 65 below the edge. A middle
    // row's panel is 730 wide, so at x 900 its near side is at 535, past the place's half width of
    // 375.
    const Vector3 away = bottom ? Vector3{0, -(height + 120), 0} : Vector3{900, 0, 0};
    panel->transform->localPosition = away;
    ScrollRect* scroll = UIFactory::CreateScrollView(name + "Scroll", panel->transform, {}, {690, height});
    GameObject* items = scroll->content.Get(scroll->gameObject)->gameObject;
    auto* row = items->AddComponent<HorizontalLayoutGroup>();
    row->spacing = 14;
    row->padding.left = row->padding.right = 10;
    row->childAlignment = TextAnchor::MiddleLeft;
    // The content grows with the cards, which is what gives the scroll view something to scroll.
    row->fitToContent = true;
    content = items;
    AddTween(panel->gameObject, {.id = "In",
                                 .from = away,
                                 .to = {},
                                 .seconds = 0.55f,
                                 .ease = EaseType::easeOutBack,
                                 .autoPlay = false});
    // A middle row leaves on the left, yet In brings it from the right again because its start is
    // given explicitly; a bottom row goes back the way it came.
    AddTween(panel->gameObject, {.id = "Out",
                                 .from = Vector3{},
                                 .to = bottom ? away : Vector3{-900, 0, 0},
                                 .seconds = 0.4f,
                                 .ease = EaseType::easeInBack,
                                 .autoPlay = false});
    return panel->gameObject;
}

GameObject* PointingHand(Transform* canvas) {
    Image* hand = UIFactory::CreateImage("ImagePointing", canvas, {150, 170}, {140, 140},
                                         Resources::LoadSprite("Hand"));
    // Otherwise the hint could catch the very touch it is asking for.
    hand->raycastTarget = false;
    AddTween(hand->gameObject, {.id = "Glide",
                                .from = Vector3{150, 170, 0},
                                .to = {-10, -60, 0},
                                .seconds = 0.9f,
                                .ease = EaseType::easeInOutSine,
                                .loops = -1,
                                .loopType = LoopType::pingPong});
    hand->gameObject->SetActive(false);
    return hand->gameObject;
}

GameObject* QuitPopup(SceneShell& shell, SlimeMakingGamePlay& making) {
    Ref<SlimeMakingGamePlay> m = &making;
    // Closing the popup and pressing Stay run the same method, so both ways of dismissing it have
    // the same effect.
    Popup popup = shell.AddPopup(
        {.name = "QuitPopup", .panelSize = {600, 520}, .close = [m] { m->Quit_NoButtonClicked(); }});
    Transform* panel = popup.panel;
    Label(panel, "Heading", "Leave?", {0, 150}, {520, 90}, 62);
    Label(panel, "Question", "Your slime is not finished.\nIt will not be kept.", {0, 30}, {520, 130}, 34);
    LabelButton(panel, "QuitButton", "Leave", {-130, -150}, {220, 100}, "PillPink",
                [m] { m->QuitButtonClicked(); });
    LabelButton(panel, "StayButton", "Stay", {130, -150}, {220, 100}, "PillMint",
                [m] { m->Quit_NoButtonClicked(); });
    AddTween(panel->gameObject, {.id = "Pop",
                                 .kind = TweenAnimationKind::Scale,
                                 .from = Vector3{0.6f, 0.6f, 1},
                                 .to = {1, 1, 1},
                                 .seconds = 0.35f,
                                 .ease = EaseType::easeOutBack});
    return popup.root;
}

}  // namespace MySlimeModeParts
