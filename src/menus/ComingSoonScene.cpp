/*
 * Registers a placeholder scene for the table's modes that still lack one. Registration only
 * stores a builder; the card, picture and texts are laid out when that builder runs. The home
 * button and the card's own button share GoHome, so both leave the same way.
 */
#include "menus/ComingSoonScene.h"

#include "effects/TweenEffects.h"
#include "menus/SoundController.h"
#include "platform/core/SceneManager.h"
#include "scenekit/SceneKit.h"

using namespace SceneKit;

namespace {

struct ComingMode {
    const char* scene;
    const char* name;
    const char* picture;
};

// The first field is the key the scene is registered under, so it must match the name used to load
// that mode.
constexpr ComingMode kModes[] = {
    {"QuestMainMenu", "Pip-Pip's Quest", "ModeQuest"},     {"MySlimeMode", "Slime making", "ModeCreate"},
    {"SlimePainter", "Slime painter", "ModePainter"},      {"GuessSlime", "Guess the colour", "ModeGuess"},
    {"SlimeImageMode", "Slime from a photo", "ModePhoto"},
};

void GoHome() {
    SoundController::Play(GameSound::Click);
    SceneManager::LoadScene("ModeSelection");
}

}  // namespace

void BuildComingSoonScene(const std::string& modeName, const std::string& picture) {
    SceneShell& shell = SceneShell::Create({.backdrop = "BgMenu"});
    shell.HomeButton(GoHome);
    Transform* card = RibbonPanel(shell.canvas(), "ComingSoonCard", modeName, {0, -20}, {640, 820});
    Picture(card, "ModePicture", picture, {0, 150}, {300, 300})
        ->gameObject->AddComponent<ItemsScaleEffect>(1.05f, 0.7f);
    Label(card, "ComingSoon", "Coming soon", {0, -70}, {560, 100}, 68, kPink);
    Paragraph(card, "ComingSoonText", "Our slime chefs are still mixing this one. Check back soon!",
              {0, -180}, {520, 120});
    Picture(card, "HappySlime", "CharacterHappy", {-215, -282}, {110, 110});
    LabelButton(card, "BackToHubButton", "Back to modes", {50, -282}, {380, 112}, "PillLavender", GoHome);
}

void RegisterComingSoonScenes() {
    for (const ComingMode& mode : kModes) {
        // A name already taken keeps its builder: once "GuessSlime" is registered, its row is
        // passed over.
        if (SceneManager::Exists(mode.scene)) continue;
        // The builder runs after this loop has ended, so it captures its own copies of the
        // strings.
        const std::string name = mode.name, picture = mode.picture;
        SceneManager::Register(mode.scene, [name, picture] { BuildComingSoonScene(name, picture); });
    }
}
