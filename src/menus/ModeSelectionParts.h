#pragma once
// Small building blocks the hub's scene code shares: decorative loops, the slide tweens of the
// pager and the panels, picture cards, and panels with a ribbon heading. Sizes are reference pixels.

#include <functional>
#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

class Button;
class Image;
class RawImage;
class Texture;

namespace ModeSelectionParts {

// An endless gentle pulse (scale about the pivot), the call-to-action look.
void Pulse(GameObject* o, float amount = 1.06f, float seconds = 0.5f);
// A big title that wobbles gently from side to side.
void WobblingTitle(Transform* parent, const std::string& text, Vector2 position, float fontSize);
// A local slide by `offset` played by id (the pager leaving, a panel arriving with `useFrom`).
void Slide(GameObject* o, const std::string& id, Vector3 from, Vector3 to, bool useFrom, float seconds,
           float delay);
// A picture that takes no taps.
Image* Picture(Transform* parent, const std::string& name, const std::string& sprite, Vector2 position,
               Vector2 size);
RawImage* TexturePicture(Transform* parent, const std::string& name, std::shared_ptr<Texture> texture,
                         Vector2 position, Vector2 size);
// A mode card: the card art as a pressable button with its caption under it.
Button* ModeCard(Transform* parent, const std::string& name, const std::string& sprite,
                 const std::string& caption, Vector2 position, float size, std::function<void()> onClick);
// The cream panel with a lavender ribbon heading; returns the panel.
Transform* RibbonPanel(Transform* parent, const std::string& name, const std::string& heading,
                       Vector2 position, Vector2 size);

}  // namespace ModeSelectionParts
