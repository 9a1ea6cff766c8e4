// The photo slime from the hub: the choose-photo pop-up, a picture picked (the --photo file, or the
// sample photo the build makes), poked, snapped and saved, and home to the hub.

#include "dev/Autopilot.h"
#include "platform/core/Assets.h"
#include "platform/device/ImagePicker.h"

Coroutine PhotoRoad(Autopilot& pilot) {
    if (ImagePicker::scriptedAnswer.empty())
        ImagePicker::scriptedAnswer = Assets::Root() / "Sprites" / "SamplePhoto.png";
    co_await pilot.TapInto("FunPhotoCard", "SlimeImageMode");
    co_await pilot.PastAdBreak(1.f);
    co_await pilot.Shot("photo-choose");
    co_await pilot.TapThenShot("ChoosePhotoButton", 1.f, "photo-picked");
    co_await pilot.Tap("OkButton");
    co_await pilot.Squish(1.5f);
    co_await pilot.Shot("photo-poked");
    co_await pilot.TapThenShot("SnapButton", 1.f, "photo-snap");
    co_await pilot.TapThenShot("SaveButton", 1.5f, "photo-saved");
    co_await pilot.TapInto("MainMenuButton", "ModeSelection");
}

// The album from the photo scene's choose-photo pop-up, after the photo road saved a picture: the
// newest picture, the next one (wrapping to the first), the tiles of this run's pictures.
Coroutine AlbumRoad(Autopilot& pilot) {
    co_await pilot.TapInto("FunPhotoCard", "SlimeImageMode");
    co_await pilot.WaitForAdBreak();
    co_await pilot.TapThenShot("SelectAlbumButton", 1.f, "album");
    co_await pilot.TapThenShot("NextButton", 0.5f, "album-next");
    co_await pilot.Tap("AlbumCloseButton");
    co_await pilot.Tap("ChoosePhotoButton");
    co_await WaitForSeconds(0.5f);
    co_await pilot.Tap("OkButton");
    co_await pilot.TapInto("HomeButton", "ModeSelection");
}
