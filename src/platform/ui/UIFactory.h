#pragma once
// Shorthands for scene builders: UI objects with their RectTransform and the usual components set
// up. Sizes and positions are canvas units (reference pixels).

#include <memory>
#include <string>

#include "platform/core/Math.h"

class Button;
class Canvas;
class GameObject;
class Image;
class ScrollRect;
struct Sprite;
class Text;
class Toggle;
class Transform;

namespace UIFactory {
// A screen canvas scaling from the 750 x 1334 reference.
Canvas* CreateCanvas(const std::string& name, int sortingOrder = 0);
// An empty element anchored at the parent's centre (or wherever anchorMin/anchorMax say).
GameObject* CreateElement(const std::string& name, Transform* parent, Vector2 anchoredPosition = {},
                          Vector2 size = {100, 100});
Image* CreateImage(const std::string& name, Transform* parent, Vector2 anchoredPosition, Vector2 size,
                   std::shared_ptr<Sprite> sprite = nullptr, Color color = Color::white());
Text* CreateText(const std::string& name, Transform* parent, Vector2 anchoredPosition, Vector2 size,
                 const std::string& text, float fontSize = 32.f);
// A button with its background image (the button's target graphic).
Button* CreateButton(const std::string& name, Transform* parent, Vector2 anchoredPosition, Vector2 size,
                     std::shared_ptr<Sprite> sprite = nullptr, Color color = Color::white());
// A toggle with a background image and a check-mark image child.
Toggle* CreateToggle(const std::string& name, Transform* parent, Vector2 anchoredPosition, Vector2 size);
// A horizontal scroll view: the viewport (this object, clipping, catching drags) and a stretched
// "Content" child, anchored to the viewport's left edge.
ScrollRect* CreateScrollView(const std::string& name, Transform* parent, Vector2 anchoredPosition,
                             Vector2 size);
}  // namespace UIFactory
