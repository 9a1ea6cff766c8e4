#include "menus/ComingSoonScene.h"

#include "menus/MenuWidgets.h"
#include "menus/ModeSelectionParts.h"
#include "menus/SoundController.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"

using namespace MenuWidgets;

namespace {

constexpr int kClickSound = 3;

struct ComingMode {
    const char* scene;
    const char* name;
    const char* picture;
};

constexpr ComingMode kModes[] = {
    {"QuestMainMenu", "Pip-Pip's Quest", "ModeQuest"},     {"MySlimeMode", "Slime making", "ModeCreate"},
    {"SlimePainter", "Slime painter", "ModePainter"},      {"GuessSlime", "Guess the colour", "ModeGuess"},
    {"SlimeImageMode", "Slime from a photo", "ModePhoto"},
};

void GoHome() {
    SoundController::Play(kClickSound);
    SceneManager::LoadScene("ModeSelection");
}

}  // namespace

void BuildComingSoonScene(const std::string& modeName, const std::string& picture) {
    PersistentServices();
    Transform* canvas = SceneCanvas();
    Backdrop(canvas, "BgMenu");
    // Home keeps to the top-left corner on any screen shape.
    auto* home =
        IconButton(canvas, "HomeButton", "ButtonHome", {}, 112, GoHome)->GetComponent<RectTransform>();
    home->anchorMin = home->anchorMax = {0.f, 1.f};
    home->SetAnchoredPosition({70, -84});

    Transform* panel =
        ModeSelectionParts::RibbonPanel(canvas, "ComingSoonCard", modeName, {0, -20}, {640, 820});
    Image* art = ModeSelectionParts::Picture(panel, "ModePicture", picture, {0, 150}, {300, 300});
    ModeSelectionParts::Pulse(art->gameObject, 1.05f, 0.7f);
    Label(panel, "ComingSoon", "Coming soon", {0, -70}, {560, 100}, 68, kPink);
    Text* body = Label(panel, "ComingSoonText", "Our slime chefs are still mixing this one. Check back soon!",
                       {0, -180}, {520, 120}, 32);
    body->wrap = true;
    ModeSelectionParts::Picture(panel, "HappySlime", "CharacterHappy", {-215, -282}, {110, 110});
    LabelButton(panel, "BackToHubButton", "Back to modes", {50, -282}, {380, 112}, "PillLavender", GoHome);
}

void RegisterComingSoonScenes() {
    for (const ComingMode& mode : kModes) {
        if (SceneManager::Exists(mode.scene)) continue;
        const std::string name = mode.name, picture = mode.picture;
        SceneManager::Register(mode.scene, [name, picture] { BuildComingSoonScene(name, picture); });
    }
}
