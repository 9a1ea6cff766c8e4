/*
 * Builds ready-made UI objects by adding components to new GameObjects and filling in their
 * fields. The functions stack: images and texts start from CreateElement, while the button, toggle
 * and scroll view start from CreateImage. The caller gets a pointer to the main component, or to
 * the object from CreateElement, and can adjust it further.
 */
#include "platform/ui/UIFactory.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace UIFactory {

Canvas* CreateCanvas(const std::string& name, int sortingOrder) {
    GameObject* o = GameObject::Create(name);
    o->AddComponent<RectTransform>();
    o->AddComponent<CanvasScaler>();
    Canvas* c = o->AddComponent<Canvas>();
    c->sortingOrder = sortingOrder;
    c->PlaceRoot();
    return c;
}

GameObject* CreateElement(const std::string& name, Transform* parent, Vector2 anchoredPosition,
                          Vector2 size) {
    GameObject* o = GameObject::Create(name, parent);
    RectTransform* rt = o->AddComponent<RectTransform>();
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(anchoredPosition);
    return o;
}

Image* CreateImage(const std::string& name, Transform* parent, Vector2 anchoredPosition, Vector2 size,
                   std::shared_ptr<Sprite> sprite, Color color) {
    Image* img = CreateElement(name, parent, anchoredPosition, size)->AddComponent<Image>();
    img->sprite = std::move(sprite);
    img->color = color;
    return img;
}

Text* CreateText(const std::string& name, Transform* parent, Vector2 anchoredPosition, Vector2 size,
                 const std::string& text, float fontSize) {
    Text* t = CreateElement(name, parent, anchoredPosition, size)->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->alignment = TextAnchor::MiddleCenter;
    return t;
}

Button* CreateButton(const std::string& name, Transform* parent, Vector2 anchoredPosition, Vector2 size,
                     std::shared_ptr<Sprite> sprite, Color color) {
    Image* img = CreateImage(name, parent, anchoredPosition, size, std::move(sprite), color);
    Button* b = img->gameObject->AddComponent<Button>();
    b->targetGraphic = img;
    return b;
}

Toggle* CreateToggle(const std::string& name, Transform* parent, Vector2 anchoredPosition, Vector2 size) {
    Image* back = CreateImage(name, parent, anchoredPosition, size);
    // A child of the background at 60% of its size: 100 x 100 gives a 60 x 60 mark.
    Image* check = CreateImage("Checkmark", back->transform, {}, size * 0.6f);
    // The mark takes no hits, so a tap on it lands on the background, whose object holds the
    // Toggle.
    check->raycastTarget = false;
    check->SetEnabled(false);  // the toggle starts off
    Toggle* t = back->gameObject->AddComponent<Toggle>();
    t->targetGraphic = back;
    t->graphic = check;
    return t;
}

ScrollRect* CreateScrollView(const std::string& name, Transform* parent, Vector2 anchoredPosition,
                             Vector2 size) {
    // The clear image shows nothing, but gives the viewport a graphic that the pointer can hit,
    // also between the content's items.
    Image* view = CreateImage(name, parent, anchoredPosition, size, nullptr, Color::clear());
    view->gameObject->AddComponent<RectMask2D>();
    GameObject* content = CreateElement("Content", view->transform);
    RectTransform* crt = content->GetComponent<RectTransform>();
    // The anchors span the left edge from bottom to top, so the height is the parent's plus
    // sizeDelta.y, here 0. Both x anchors are equal, so sizeDelta.x is the plain width, at first
    // that of the viewport. With the pivot at x = 0, wider content grows to the right only.
    crt->anchorMin = {0, 0};
    crt->anchorMax = {0, 1};
    crt->pivot = {0, 0.5f};
    crt->sizeDelta = {size.x, 0};
    crt->SetAnchoredPosition({0, 0});
    ScrollRect* s = view->gameObject->AddComponent<ScrollRect>();
    s->content = crt;
    s->viewport = view->rectTransform();
    return s;
}

}  // namespace UIFactory
