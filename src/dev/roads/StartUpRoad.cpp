// The start of every run: the logo, the loading bar, the main menu (its consent pop-up on a first
// run), and the way into the hub.

#include "dev/Autopilot.h"
#include "platform/core/GameObject.h"

Coroutine StartUpRoad(Autopilot& pilot) {
    co_await NextFrame();
    co_await pilot.Shot("startup-logo");
    co_await WaitForSeconds(5.f);
    co_await pilot.Shot("startup-loading");
    co_await pilot.WaitForScene("MainMenu", Autopilot::kStepSeconds);
    co_await WaitForSeconds(1.f);
    if (GameObject::Find("PrivacyPolicy")) {
        co_await pilot.Shot("main-menu-consent");
        co_await pilot.Tap("ContinueButton");
    }
    co_await WaitForSeconds(1.5f);
    co_await pilot.Shot("main-menu");
    co_await pilot.TapThenShot("PlayButton", 2.f, "loading");
    co_await pilot.WaitForScene("ModeSelection", Autopilot::kStepSeconds);
    co_await WaitForSeconds(1.f);
    co_await pilot.Shot("hub");
}
