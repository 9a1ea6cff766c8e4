/*
 * Builds ready-made UI pieces on top of UIFactory as children of a given parent and returns
 * pointers, so the caller can adjust them further. The functions are layered: Title, Paragraph and
 * the captions go through Label, Picture and Backdrop go through Plate, and the button variants
 * end in PressableButton. A change to one of those three therefore reaches everything built on it.
 * No state is kept here between calls.
 */
#include "scenekit/Widgets.h"

#include <algorithm>

#include "effects/TweenEffects.h"
#include "platform/render/Resources.h"
#include "platform/render/TextRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "scenekit/TweenDef.h"

namespace SceneKit {

namespace {

// Shared base of the button variants, which differ in sprite, size, colour and how far they shrink
// while pressed. An empty sprite name skips the load and passes null, which TapArea relies on
// together with a clear colour.
Button* PressableButton(Transform* parent, const std::string& name, const std::string& sprite,
                        Vector2 position, Vector2 size, float pressedScale, std::function<void()> onClick,
                        Color color = Color::white()) {
    Button* b = UIFactory::CreateButton(name, parent, position, size,
                                        sprite.empty() ? nullptr : Resources::LoadSprite(sprite), color);
    b->transition = Selectable::Transition::Scale;
    b->pressedScale = pressedScale;
    // An empty function is not registered, because calling an empty std::function throws.
    if (onClick) b->onClick.AddListener(std::move(onClick));
    return b;
}

}  // namespace

GameObject* Group(Transform* parent, const std::string& name, Vector2 position, Vector2 size, bool stretch) {
    GameObject* group = UIFactory::CreateElement(name, parent, position, size);
    if (stretch) group->GetComponent<RectTransform>()->Stretch();
    return group;
}

void Pin(GameObject* element, Vector2 anchor, Vector2 offset) {
    auto* place = element->GetComponent<RectTransform>();
    // Both anchors go on one point, so the element keeps its own size instead of stretching with
    // the parent. They are set before the position, which is measured from them.
    place->anchorMin = place->anchorMax = anchor;
    place->SetAnchoredPosition(offset);
}

// The outline depends on whether the colour contrasts more with ink than with white. White text
// passes that test and is outlined; text in kInk itself does not, and keeps the outline settings
// it was created with.
Text* Label(Transform* parent, const std::string& name, const std::string& text, Vector2 position,
            Vector2 size, float fontSize, Color color) {
    Text* t = UIFactory::CreateText(name, parent, position, size, text, fontSize);
    t->alignment = TextAnchor::MiddleCenter;
    t->color = color;
    t->raycastTarget = false;
    // Light letters are outlined in ink: pastel buttons and ribbons are too bright behind them.
    if (ContrastRatio(color, kInk) > ContrastRatio(color, Color::white())) {
        t->outlineColor = kInk;
        t->outlineWidth = LabelOutlineWidth(fontSize);
    }
    return t;
}

// Scales the size by the ratio of available to measured width, taking text width to grow in
// proportion to font size: a text 400 wide at size 40 in a width of 300 gets 40 * 300 / 400 = 30.
// Text that already fits is not enlarged. The check that `needed` is above 0 keeps a zero out of
// the division, even if `width` is negative.
float FittingFontSize(const std::string& text, float fontSize, float width) {
    const float needed = TextRenderer::Measure(text, fontSize).x;
    return needed > width && needed > 0 ? fontSize * width / needed : fontSize;
}

Text* Paragraph(Transform* parent, const std::string& name, const std::string& text, Vector2 position,
                Vector2 size, float fontSize, Color color) {
    Text* t = Label(parent, name, text, position, size, fontSize, color);
    t->wrap = true;
    return t;
}

Text* Title(Transform* parent, const std::string& text, Vector2 position, float fontSize) {
    // The box height follows the font size, so the default 72 gives 115.2.
    Text* t = Label(parent, "Title", text, position, {700, fontSize * 1.6f}, fontSize);
    // Letters are drawn upright, so a title breathes rather than rocks.
    t->gameObject->AddComponent<ItemsScaleEffect>(1.03f, 1.6f);
    return t;
}

Image* Picture(Transform* parent, const std::string& name, const std::string& sprite, Vector2 position,
               Vector2 size) {
    Image* image = Plate(parent, name, sprite, position, size);
    image->preserveAspect = true;
    return image;
}

Image* Plate(Transform* parent, const std::string& name, const std::string& sprite, Vector2 position,
             Vector2 size, Color tint) {
    Image* image = UIFactory::CreateImage(name, parent, position, size,
                                          sprite.empty() ? nullptr : Resources::LoadSprite(sprite), tint);
    image->raycastTarget = false;
    return image;
}

RawImage* TexturePicture(Transform* parent, const std::string& name, std::shared_ptr<Texture> texture,
                         Vector2 position, Vector2 size) {
    GameObject* o = UIFactory::CreateElement(name, parent, position, size);
    auto* raw = o->AddComponent<RawImage>();
    raw->texture = std::move(texture);
    raw->raycastTarget = false;
    return raw;
}

Image* Backdrop(Transform* parent, const std::string& sprite) {
    Image* image = Plate(parent, "Backdrop", sprite, {}, {750, 1334});
    image->GetComponent<RectTransform>()->Stretch();
    return image;
}

Button* IconButton(Transform* parent, const std::string& name, const std::string& sprite, Vector2 position,
                   float size, std::function<void()> onClick) {
    // A smaller request is raised, so 60 becomes 88 while 96 stays. The drawn button grows with
    // it, not just its tap area.
    size = std::max(size, 88.f);
    return PressableButton(parent, name, sprite, position, {size, size}, 0.9f, std::move(onClick));
}

Button* LabelButton(Transform* parent, const std::string& name, const std::string& label, Vector2 position,
                    Vector2 size, const std::string& pill, std::function<void()> onClick) {
    // Raised before anything is derived from it, since both the font size and the label's free
    // width depend on the height. A 260 x 108 pill starts from 108 * 0.42 = 45.36 and leaves the
    // text 260 - 64.8 = 195.2.
    size.y = std::max(size.y, 88.f);
    Button* b = PressableButton(parent, name, pill, position, size, 0.94f, std::move(onClick));
    // The label keeps clear of the pill's round ends: a long one is set smaller instead of touching them.
    const float fontSize = FittingFontSize(label, size.y * 0.42f, size.x - size.y * 0.6f);
    // The label is a child of the button, so it shrinks with the pill when pressed.
    Label(b->transform, "Label", label, {0, 4}, size, fontSize, Color::white());
    return b;
}

Button* CardButton(Transform* parent, const std::string& name, const std::string& sprite, Vector2 position,
                   Vector2 size, std::function<void()> onClick) {
    return PressableButton(parent, name, sprite, position, size, 0.93f, std::move(onClick));
}

Button* TapArea(Transform* parent, const std::string& name, Vector2 position, Vector2 size,
                std::function<void()> onClick, float pressedScale) {
    return PressableButton(parent, name, "", position, size, pressedScale, std::move(onClick),
                           Color::clear());
}

Button* ModeCard(Transform* parent, const std::string& name, const std::string& sprite,
                 const std::string& caption, Vector2 position, float size, std::function<void()> onClick) {
    Button* card = IconButton(parent, name, sprite, position, size, std::move(onClick));
    // The caption's centre lies 34 below the card's lower edge: a card of size 200 puts it at
    // -134, in a box 280 wide, so the text may run 40 past the card on either side.
    Label(card->transform, "Caption", caption, {0, -size * 0.5f - 34.f}, {size + 80.f, 56.f}, 38.f);
    return card;
}

Image* NumberBadge(Transform* parent, int number, Vector2 position, float size, const std::string& sprite) {
    Image* badge = Picture(parent, "Number", sprite, position, {size, size});
    // The digits scale with the badge, at 45 for a size of 100.
    Label(badge->transform, "Digits", std::to_string(number), {0, 3}, {size, size}, size * 0.45f,
          Color::white());
    return badge;
}

}  // namespace SceneKit
