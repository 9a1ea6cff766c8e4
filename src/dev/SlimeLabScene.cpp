/*
 * Builds a full-screen slime with classic play switched on, three buttons that step through
 * textures, decorations and touch colours, and a caption that spells out the current look. The
 * builder creates the slime body first and hands its grid and controller to a SlimeLab component,
 * which keeps one index into each table. A press moves one index, passes the new look to the grid
 * or the controller, and rewrites the caption. Start already uses the grid, so the builder has to
 * fill the component's handles before Start runs.
 */
#include "dev/SlimeLabScene.h"

#include <array>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/UIFactory.h"
#include "slime/ResMgr.h"
#include "slime/SlimeBodyPrefab.h"
#include "slime/SlimeController.h"
#include "slime/VectorGrid.h"

namespace {

constexpr std::array<const char*, 6> kTextures = {"Classic1",  "Classic7", "Classic3",
                                                  "Classic12", "Classic9", "Classic15"};
constexpr std::array<const char*, 6> kDecorations = {"Strawberry", "Bee", "Sun", "Bunny", "Eye", ""};
constexpr std::array<const char*, 5> kColours = {"#FFFFFF", "#FF6FB5", "#45B6F8", "#B08ECC", "#F0FF00"};

// Dresses the slime once it is built and steps through the looks when its buttons are pressed.
class SlimeLab : public Component {
  public:
    Ref<VectorGrid> grid;
    Ref<SlimeController> controller;
    Ref<Text> caption;

    void Start() override { Apply(); }
    // The assignment binds tighter than the comma, so the index has moved on before Apply reads
    // it. The remainder wraps it: with six textures, 5 becomes (5 + 1) % 6 = 0.
    void NextTexture() { texture_ = (texture_ + 1) % static_cast<int>(kTextures.size()), Apply(); }
    void NextDecoration() {
        decoration_ = (decoration_ + 1) % static_cast<int>(kDecorations.size()), Apply();
    }
    // Only the controller receives the colour, so this skips Apply and leaves the texture and
    // decoration as they are.
    void NextColour() {
        colour_ = (colour_ + 1) % static_cast<int>(kColours.size());
        Color c;
        TryParseHtmlString(kColours[static_cast<size_t>(colour_)], c);
        controller->m_color = c;
        Caption();
    }

  private:
    void Apply() {
        grid->ChangeTexture(kTextures[static_cast<size_t>(texture_)]);
        const std::string deco = kDecorations[static_cast<size_t>(decoration_)];
        // An empty name means no decoration and goes to the grid with index -1; a named one goes
        // with index 1.
        if (deco.empty())
            grid->SetCurrentSlimeDecorationEffect(-1, deco, 0, false);
        else
            grid->SetCurrentSlimeDecorationEffect(1, deco, 45, true);
        Caption();
    }
    void Caption() {
        // A missing caption is tolerated: the look still changes, only the text is skipped. At the
        // start it reads "Classic1 · Strawberry · paint #FFFFFF".
        if (Text* t = caption.get()) {
            const std::string deco = kDecorations[static_cast<size_t>(decoration_)];
            t->text = std::string(kTextures[static_cast<size_t>(texture_)]) + "  \xC2\xB7  " +
                      (deco.empty() ? "plain" : deco) + "  \xC2\xB7  paint " +
                      kColours[static_cast<size_t>(colour_)];
        }
    }
    int texture_ = 0, decoration_ = 0, colour_ = 0;
};

// The buttons share one row and differ only in x. At 240 units apart and 220 wide, neighbours keep
// a gap of 20; a wider button needs a wider step in the builder too.
Button* LabButton(Transform* parent, const char* name, const char* label, const char* sprite, float x) {
    Button* b =
        UIFactory::CreateButton(name, parent, {x, -560.f}, {220.f, 84.f}, Resources::LoadSprite(sprite));
    Text* t = UIFactory::CreateText("Label", b->transform, {}, {220.f, 84.f}, label, 34.f);
    t->alignment = TextAnchor::MiddleCenter;
    t->color = Color(0.35f, 0.16f, 0.33f, 1.f);
    // The label covers the whole button, so it must not catch the press meant for the button
    // beneath it.
    t->raycastTarget = false;
    return b;
}

}  // namespace

void BuildSlimeLabScene() {
    FullScreenSlimeCamera(Color(0.98f, 0.88f, 0.93f, 1.f));

    SlimeBody body = SlimeBodyPrefab([](SlimeController& c) { c.ClassicSlimePlay = true; });

    Canvas* canvas = UIFactory::CreateCanvas("Canvas", 10);
    GameObject* labObject = GameObject::Create("SlimeLab");
    auto* lab = labObject->AddComponent<SlimeLab>();
    lab->grid = body.grid;
    lab->controller = body.controller;
    Text* caption =
        UIFactory::CreateText("Caption", canvas->transform, {0.f, 600.f}, {700.f, 60.f}, "", 30.f);
    caption->alignment = TextAnchor::MiddleCenter;
    caption->color = Color(0.35f, 0.16f, 0.33f, 0.9f);
    caption->raycastTarget = false;
    lab->caption = caption;
    // Each listener captures its own copy of this handle, because the local variable is gone by
    // the time a button is pressed.
    Ref<SlimeLab> labRef = lab;
    LabButton(canvas->transform, "TextureButton", "Texture", "PillPink", -240.f)
        ->onClick.AddListener([labRef] { labRef->NextTexture(); });
    LabButton(canvas->transform, "DecorationButton", "Decor", "PillMint", 0.f)->onClick.AddListener([labRef] {
        labRef->NextDecoration();
    });
    LabButton(canvas->transform, "ColourButton", "Colour", "PillYellow", 240.f)
        ->onClick.AddListener([labRef] { labRef->NextColour(); });
}
