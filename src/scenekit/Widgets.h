#pragma once
// The visible pieces scenes are built from: labels, pictures, buttons and cards, all in the game's
// font and palette. Sizes and positions are reference pixels (750 x 1334 portrait, origin at the
// parent's centre). Only buttons take taps: labels and pictures let them through to what is below.

#include <functional>
#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "scenekit/Palette.h"

class Button;
class Image;
class RawImage;
class Text;
class Texture;

namespace SceneKit {

// An empty element for grouping (a row, a page, a layer); `stretch` makes it cover its parent.
GameObject* Group(Transform* parent, const std::string& name, Vector2 position = {},
                  Vector2 size = {750, 1334}, bool stretch = false);
// Keeps an element at a fixed distance from one corner or edge of its parent on any screen shape:
// `anchor` is the parent's point (0,0 bottom-left .. 1,1 top-right), `offset` the position from it.
void Pin(GameObject* element, Vector2 anchor, Vector2 offset);

// A text in the game's font, centred in its rectangle.
Text* Label(Transform* parent, const std::string& name, const std::string& text, Vector2 position,
            Vector2 size, float fontSize, Color color = kInk);
// A centred text that wraps inside its rectangle: body copy.
Text* Paragraph(Transform* parent, const std::string& name, const std::string& text, Vector2 position,
                Vector2 size, float fontSize = 32.f, Color color = kInk);
// The font size up to `fontSize` at which `text` fits on one line `width` wide: a heading that
// would run past its ribbon is set smaller instead.
float FittingFontSize(const std::string& text, float fontSize, float width);
// A big title that breathes softly.
Text* Title(Transform* parent, const std::string& text, Vector2 position, float fontSize = 72.f);

// A picture from Sprites/ that keeps its proportions inside `size`.
Image* Picture(Transform* parent, const std::string& name, const std::string& sprite, Vector2 position,
               Vector2 size);
// A sprite stretched over `size`, tinted: panels, tiles, backgrounds of cards.
Image* Plate(Transform* parent, const std::string& name, const std::string& sprite, Vector2 position,
             Vector2 size, Color tint = Color::white());
// A texture (a slime's colour, a decoration) shown as it is.
RawImage* TexturePicture(Transform* parent, const std::string& name, std::shared_ptr<Texture> texture,
                         Vector2 position, Vector2 size);
// A picture stretched over the whole parent.
Image* Backdrop(Transform* parent, const std::string& sprite);

// A round button showing the sprite (e.g. "ButtonHome"), `size` across (at least 88, a finger),
// with a pressed look and the click action.
Button* IconButton(Transform* parent, const std::string& name, const std::string& sprite, Vector2 position,
                   float size, std::function<void()> onClick);
// A pill button ("PillPink", "PillMint", "PillBlue", "PillLavender", "PillYellow") with a white label
// (child "Label"); at least 88 tall.
Button* LabelButton(Transform* parent, const std::string& name, const std::string& label, Vector2 position,
                    Vector2 size, const std::string& pill, std::function<void()> onClick);
// A card-shaped button: the sprite stretched over `size`, pressing in a little less than an icon.
Button* CardButton(Transform* parent, const std::string& name, const std::string& sprite, Vector2 position,
                   Vector2 size, std::function<void()> onClick);
// An invisible button over `size`: the tap target of something its children draw.
Button* TapArea(Transform* parent, const std::string& name, Vector2 position, Vector2 size,
                std::function<void()> onClick, float pressedScale = 0.92f);
// A mode card: the card art as a round button with its caption under it.
Button* ModeCard(Transform* parent, const std::string& name, const std::string& sprite,
                 const std::string& caption, Vector2 position, float size, std::function<void()> onClick);
// A circle with a number on it: a level's badge.
Image* NumberBadge(Transform* parent, int number, Vector2 position, float size, const std::string& sprite);

}  // namespace SceneKit
