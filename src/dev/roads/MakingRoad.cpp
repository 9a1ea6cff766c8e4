// Slime making from the hub, once for each branch of the recipe: a classic slime (clear glue, water,
// activator, stirring) and a mix slime (white glue, water, lotion, stirring), each coloured,
// decorated and kept; the first is played in classic mode through "Let's play", the second is found
// in the hub's list of the player's slimes and played from there.

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "dev/Autopilot.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/input/InputSystem.h"
#include "platform/input/TestDriver.h"
#include "platform/prefs/PlayerPrefs.h"
#include "state/PrefKeys.h"
#include "state/SlimeDataManager.h"

namespace {

struct Recipe {
    const char* kind;        // the kind card
    const char* colour;      // the colour item
    const char* decoration;  // the decoration item
    const char* name;        // the branch, for the pictures
};

bool Lit(int tick) {
    GameObject* o = GameObject::FindIncludingInactive("TickLit" + std::to_string(tick));
    return o && o->activeSelf();
}

bool Showing(const std::string& name) {
    return GameObject::Find(name) != nullptr;
}

// One pour: the finger takes the tool from its place to the slime and rubs it in slow circles.
Coroutine PourOnce(float seconds) {
    Vector2 tool, slime;
    if (!TestDriver::ScreenPositionOf(GameObject::Find("DragObj"), tool) ||
        !TestDriver::ScreenPositionOf(GameObject::Find("VectorGrid"), slime)) {
        co_await WaitForSeconds(0.5f);
        co_return;
    }
    const int frames = static_cast<int>(seconds * 60);
    const float r = Screen::width * 0.12f;
    std::vector<Vector2> path{tool, slime};
    for (int i = 0; i <= frames; i += 3) {
        const float a = i * 0.09f;
        path.push_back({slime.x + r * std::cos(a), slime.y + r * 0.7f * std::sin(a)});
    }
    InputScript& script = InputSystem::Script();
    script.Press(0, tool);
    script.MoveAlong(0, path, frames);
    script.Release(0);
    co_await WaitForSeconds(seconds + 0.8f);
}

// Pours until `done`, as a player would: one pour after another, each from the tool's place.
Coroutine PourUntil(Autopilot& pilot, std::function<bool()> done, const std::string& what) {
    for (int tries = 0; pilot.ok() && !done() && tries < 12; ++tries) co_await PourOnce(1.4f);
    if (!done()) pilot.Fail("pouring never finished " + what);
}

Coroutine MakeSlime(Autopilot& pilot, const Recipe& recipe) {
    const std::string branch = recipe.name;
    co_await pilot.WaitForScene("MySlimeMode", Autopilot::kStepSeconds);
    co_await WaitForSeconds(0.4f);
    co_await pilot.Shot("making-" + branch + "-ad-break");
    co_await pilot.PastAdBreak(1.f);
    co_await pilot.Shot("making-" + branch + "-kinds");
    co_await pilot.TapThenShot(recipe.kind, 1.f, "making-" + branch + "-glue");
    const char* steps[] = {"glue", "water", "activator-or-lotion", "stirring"};
    for (int tick = 0; tick < 4 && pilot.ok(); ++tick) {
        co_await PourUntil(
            pilot, [tick] { return Lit(tick); }, steps[tick]);
        co_await WaitForSeconds(0.3f);
        co_await pilot.Shot("making-" + branch + "-" + steps[tick] + "-done");
    }
    co_await WaitForSeconds(0.8f);
    co_await pilot.Shot("making-" + branch + "-colours");
    co_await pilot.Tap(recipe.colour);
    co_await WaitForSeconds(0.8f);
    co_await PourUntil(
        pilot, [] { return !SlimeDataManager::MySlimeModeColoring; }, "the colouring");
    co_await WaitForSeconds(1.f);
    co_await pilot.Shot("making-" + branch + "-coloured");
    co_await pilot.Tap(recipe.decoration);
    co_await WaitForSeconds(0.8f);
    co_await PourUntil(
        pilot, [] { return Showing("MySlimeModeEndPanel"); }, "the decorating");
    co_await WaitForSeconds(0.6f);
    co_await pilot.Shot("making-" + branch + "-end-panel");
    co_await WaitForSeconds(2.5f);
    co_await pilot.Shot("making-" + branch + "-paid");
}

}  // namespace

Coroutine MakingRoad(Autopilot& pilot) {
    co_await pilot.Tap("TabMine");
    co_await WaitForSeconds(1.2f);
    co_await pilot.Tap("MySlimesCard");
    co_await WaitForSeconds(1.f);
    co_await pilot.PastAdBreak(0.5f);
    co_await pilot.Shot("making-hub-my-slimes");
    co_await pilot.Tap("MakeSlimeButton");
    co_await MakeSlime(pilot, {"KindClassic", "Colour7", "DecorationStrawberry", "classic"});
    co_await pilot.TapInto("LetsPlayButton", "ClassicMode", 1.5f);
    co_await pilot.Shot("making-classic-play");
    co_await pilot.Squish(1.5f);
    co_await pilot.Shot("making-classic-play-squish");
    co_await pilot.TapInto("HomeButton", "ModeSelection");
    co_await pilot.PastAdBreak(1.f);
    co_await pilot.Shot("making-hub-one-slime");

    co_await pilot.Tap("MakeSlimeButton");
    co_await MakeSlime(pilot, {"KindMix", "Colour12", "DecorationBee", "mix"});
    co_await pilot.TapInto("MySlimesButton", "ModeSelection");
    co_await pilot.PastAdBreak(1.f);
    co_await pilot.Shot("making-hub-two-slimes");
    if (PlayerPrefs::GetInt(PrefKeys::MakeLevel, -1) < 1) pilot.Fail("the two slimes were not stored");
    co_await pilot.TapInto("CreatedSlime0", "ClassicMode", 1.5f);
    co_await pilot.Shot("making-classic-play-saved");
}
