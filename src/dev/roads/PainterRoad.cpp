// The slime painter from the hub: red and pink strokes and the rainbow, OK and Done, the captured
// picture on the result screen, Save (the PNG and the JPG must be in the album), home.

#include <filesystem>
#include <string>

#include "dev/Autopilot.h"
#include "modes/SlimePainter.h"
#include "platform/core/Screen.h"
#include "platform/device/DeviceGallery.h"
#include "platform/device/GalleryPaths.h"
#include "platform/input/InputSystem.h"

namespace {

// A place on the screen from fractions of its width and height (from the bottom-left).
Vector2 At(float x, float y) {
    return {x * Screen::width, y * Screen::height};
}

// A stroke across the slime; the picture is taken halfway, while the tray is away.
Coroutine Stroke(Autopilot& pilot, Vector2 from, Vector2 to, float seconds, const std::string& shot) {
    int frames = static_cast<int>(seconds * 60);
    InputScript& script = InputSystem::Script();
    script.Press(0, from);
    script.MoveAlong(0, {from, {(from.x + to.x) * 0.5f, from.y + 0.09f * Screen::height}, to}, frames);
    script.Release(0);
    co_await WaitForSeconds(seconds * 0.5f);
    if (!shot.empty()) co_await pilot.Shot(shot);
    co_await WaitForSeconds(seconds * 0.5f + 0.6f);
}

bool AlbumHas(const std::string& extension) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(GalleryPaths::AlbumFolder("Gloop"), ec))
        if (entry.path().extension() == extension) return true;
    return false;
}

}  // namespace

Coroutine PainterRoad(Autopilot& pilot) {
    co_await pilot.TapInto("FunPainterCard", "SlimePainter", 0.f);
    co_await pilot.PastAdBreak(0.8f);
    co_await pilot.Shot("painter");
    co_await pilot.Tap("Paint1");
    co_await Stroke(pilot, At(0.16f, 0.67f), At(0.83f, 0.57f), 1.6f, "painter-stroke");
    co_await pilot.Tap("Paint6");
    co_await Stroke(pilot, At(0.19f, 0.42f), At(0.85f, 0.48f), 1.4f, "");
    co_await pilot.Tap("RainbowButton");
    co_await Stroke(pilot, At(0.21f, 0.79f), At(0.8f, 0.31f), 3.2f, "painter-rainbow");
    co_await pilot.TapThenShot("OkButton", 0.5f, "painter-done");
    co_await pilot.TapThenShot("DoneButton", 1.f, "painter-result");
    co_await pilot.Tap("SaveButton");
    co_await WaitUntil([] {
        SlimePainter* p = SlimePainter::instance.get();
        return !p || !p->CopySave() || p->CopySave()->Finished();
    });
    co_await WaitForSeconds(1.5f);
    co_await pilot.Shot("painter-saved");
    DeviceGallery::FinishPendingSaves();
    if (!AlbumHas(".png") || !AlbumHas(".jpg")) pilot.Fail("the painting is not in the album as PNG and JPG");
    co_await pilot.TapInto("MainMenuButton", "ModeSelection");
}
