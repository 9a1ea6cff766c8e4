/*
 * Small building blocks for menu scenes: looping and sliding tweens, pictures that ignore taps,
 * captioned cards and a panel with a ribbon heading. Each function attaches to the object or
 * parent it is given and keeps no state of its own. The looping tweens run without end, while
 * those made by Slide wait until they are started by id.
 */
#include "menus/ModeSelectionParts.h"

#include "menus/MenuWidgets.h"
#include "platform/render/Resources.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"

namespace ModeSelectionParts {

// The amount is the target scale itself, so 1.05 means five per cent larger than normal size.
// Ping-pong makes the scale ease back instead of jumping at each repeat.
void Pulse(GameObject* o, float amount, float seconds) {
    auto* a = o->AddComponent<TweenAnimation>();
    a->id = "Pulse";
    a->kind = TweenAnimationKind::Scale;
    a->to = {amount, amount, 1};
    a->duration = seconds;
    a->ease = EaseType::easeInOutSine;
    a->loops = -1;
    a->loopType = LoopType::pingPong;
}

void WobblingTitle(Transform* parent, const std::string& text, Vector2 position, float fontSize) {
    // The box is 1.6 times the font size high, so a 60 font gets 96, which leaves room around the
    // letters.
    Text* title = MenuWidgets::Label(parent, "Title", text, position, {700, fontSize * 1.6f}, fontSize);
    auto* a = title->gameObject->AddComponent<TweenAnimation>();
    a->id = "Wobble";
    a->kind = TweenAnimationKind::LocalRotate;
    // From an explicit -3 degrees: a start read back from the transform would be 357 and the
    // wobble would spin the long way round.
    a->useFrom = true;
    a->from = {0, 0, -3};
    a->to = {0, 0, 3};
    a->duration = 1.6f;
    a->ease = EaseType::easeInOutSine;
    a->loops = -1;
    a->loopType = LoopType::pingPong;
}

void Slide(GameObject* o, const std::string& id, Vector3 from, Vector3 to, bool useFrom, float seconds,
           float delay) {
    // One switch picks between two kinds of move. With useFrom the object goes between two fixed
    // points and overshoots slightly before settling; without it, `to` is an offset from where the
    // object stands and the move first pulls back. For example, an offset of -900 takes an object
    // at 100 to -800.
    auto* a = o->AddComponent<TweenAnimation>();
    a->id = id;
    a->kind = TweenAnimationKind::LocalMove;
    a->useFrom = useFrom;
    a->from = from;
    a->to = to;
    a->relative = !useFrom;
    a->duration = seconds;
    a->delay = delay;
    a->ease = useFrom ? EaseType::easeOutBack : EaseType::easeInBack;
    a->autoPlay = false;
    // Kept after it finishes, so that the same tween can be played again.
    a->autoKill = false;
}

Image* Picture(Transform* parent, const std::string& name, const std::string& sprite, Vector2 position,
               Vector2 size) {
    Image* image = UIFactory::CreateImage(name, parent, position, size, Resources::LoadSprite(sprite));
    // Lets taps through to whatever lies beneath, such as the button a picture decorates.
    image->raycastTarget = false;
    image->preserveAspect = true;
    return image;
}

RawImage* TexturePicture(Transform* parent, const std::string& name, std::shared_ptr<Texture> texture,
                         Vector2 position, Vector2 size) {
    GameObject* o = UIFactory::CreateElement(name, parent, position, size);
    auto* raw = o->AddComponent<RawImage>();
    // The component shares ownership of the texture, so the caller may drop its own pointer.
    raw->texture = std::move(texture);
    raw->raycastTarget = false;
    return raw;
}

Button* ModeCard(Transform* parent, const std::string& name, const std::string& sprite,
                 const std::string& caption, Vector2 position, float size, std::function<void()> onClick) {
    Button* card = MenuWidgets::IconButton(parent, name, sprite, position, size, std::move(onClick));
    // The caption hangs below the card as its child and so moves and scales with it. For a size of
    // 172 its centre is at -120 and its box starts 6 below the card's edge.
    MenuWidgets::Label(card->transform, "Caption", caption, {0, -size * 0.5f - 34.f}, {size + 80.f, 56.f},
                       38.f);
    return card;
}

Transform* RibbonPanel(Transform* parent, const std::string& name, const std::string& heading,
                       Vector2 position, Vector2 size) {
    Image* panel = UIFactory::CreateImage(name, parent, position, size, Resources::LoadSprite("Panel"));
    panel->raycastTarget = false;
    // The ribbon straddles the top edge. On a 700-tall panel it is centred at 342 and spans 265 to
    // 419, so contents should stay clear of the top 85.
    Image* ribbon = Picture(panel->transform, "Ribbon", "Ribbon", {0, size.y * 0.5f - 8.f}, {560, 154});
    MenuWidgets::Label(ribbon->transform, "Heading", heading, {0, 14}, {420, 80}, 50, Color::white());
    return panel->transform;
}

}  // namespace ModeSelectionParts
