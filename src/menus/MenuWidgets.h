#pragma once
// The pieces every menu scene is built from, so the main menu, the hub and the modes share one
// look: the scene's camera and canvas, the backdrop, round icon buttons and labelled pill buttons
// with a pressed look, titles, the coin counter, the loading screen that covers a scene while it
// leaves, the settings popup, the big-banner caller, and the run's persistent services.
// Sizes and positions are reference pixels (750 x 1334 portrait, origin at the parent's centre).

#include <functional>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

class BigBannerCalling;
class Button;
class Canvas;
class Image;
class SoundSettings;
class Text;

namespace MenuWidgets {

// The game's palette for menus.
inline constexpr Color kInk{0.29f, 0.17f, 0.31f, 1.f};  // dark plum text and outlines
inline constexpr Color kCream{1.f, 0.97f, 0.93f, 1.f};
inline constexpr Color kPink{1.f, 0.55f, 0.72f, 1.f};
inline constexpr Color kMint{0.55f, 0.88f, 0.76f, 1.f};
inline constexpr Color kLavender{0.72f, 0.62f, 0.95f, 1.f};
inline constexpr Color kSunny{1.f, 0.86f, 0.4f, 1.f};

// The main camera (orthographic, 10 world units tall) and a screen canvas; returns the canvas root.
Transform* SceneCanvas(const std::string& name = "Canvas", int sortingOrder = 0);
// A picture stretched over the whole parent (sprite name from Sprites/).
Image* Backdrop(Transform* parent, const std::string& sprite);
// A round button showing the sprite (e.g. "ButtonHome"), `size` across (at least 88), with a
// pressed look and the click action.
Button* IconButton(Transform* parent, const std::string& name, const std::string& sprite, Vector2 position,
                   float size, std::function<void()> onClick);
// A pill button ("PillPink", "PillMint", "PillBlue", "PillLavender", "PillYellow") with a label.
Button* LabelButton(Transform* parent, const std::string& name, const std::string& label, Vector2 position,
                    Vector2 size, const std::string& pill, std::function<void()> onClick);
// A text in the game's font, centred in its rectangle.
Text* Label(Transform* parent, const std::string& name, const std::string& text, Vector2 position,
            Vector2 size, float fontSize, Color color = kInk);
// Endless gentle motion for things that invite a tap: a scale pulse, or a rock back and forth.
void Pulse(GameObject* object, float scale, float seconds);
void Wobble(GameObject* object, float degrees, float seconds);
// A big title with a soft wobble.
Text* Title(Transform* parent, const std::string& text, Vector2 position, float fontSize = 72.f);
// The coin counter (coin bar, coin, balance text) at the top-right of `parent`; returns the text.
Text* CoinCounter(Transform* parent);

// A full-screen dimmed layer (it catches stray taps) with a panel in the middle; returns the
// panel and sets `root` to the layer.
Transform* DimmedPopup(Transform* canvas, const std::string& name, Vector2 panelSize, GameObject*& root);

// The loading screen: a full-cover backdrop, a bouncing slime, "Loading..." and a bar that fills
// over the transition. Built inactive; show its root to start leaving.
struct LoadingScreen {
    GameObject* root = nullptr;
    Image* bar = nullptr;
};
LoadingScreen BuildLoadingScreen(Transform* canvas);

// The settings popup (music and vibration on/off pairs and a close button) wired to `settings`,
// whose MusicButtons, VibrationButtons and SettingPopup it fills in. Built inactive.
GameObject* BuildSettingsPopup(Transform* canvas, SoundSettings& settings);

// An object carrying the scene's big-banner caller.
BigBannerCalling* BuildBannerCaller(Transform* parent);

// Creates the run's persistent services (sound, quest data, ad break) if this is the first scene
// that asks; later calls build copies that remove themselves, as every persistent service does.
void PersistentServices();

}  // namespace MenuWidgets
