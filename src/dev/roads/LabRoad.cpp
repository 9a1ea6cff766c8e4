// The slime lab from the hub: its splash and main screen, three presets squished, a new preset made
// in the editor's four steps (it must come first in the strip), the relaxation screen saving into
// the album "ASMR", the rain loop, and home.

#include <filesystem>
#include <string>

#include "dev/Autopilot.h"
#include "lab/UIASMR.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/device/DeviceGallery.h"
#include "platform/device/GalleryPaths.h"
#include "platform/input/InputSystem.h"
#include "slime/Global.h"

namespace {

// A slow stroke over the middle of the slime, photographed while the finger is still down.
Coroutine Stroke(Autopilot& pilot, float seconds, const std::string& shot) {
    // Points are fractions of the screen, so the stroke crosses the same part of the slime at any
    // resolution.
    const float w = static_cast<float>(Screen::width), h = static_cast<float>(Screen::height);
    // The script counts in frames, taken as 60 a second: a stroke of 1.2 s becomes 72 frames.
    const int frames = static_cast<int>(seconds * 60);
    InputScript& script = InputSystem::Script();
    script.Press(0, {0.25f * w, 0.55f * h});
    script.MoveAlong(0, {{0.25f * w, 0.55f * h}, {0.5f * w, 0.62f * h}, {0.72f * w, 0.5f * h}}, frames);
    // The wait outlasts the move by 0.1 s, so the finger has reached the end of its path when the
    // picture is taken. Release has to stay after the shot, or the slime would be photographed
    // without the touch.
    co_await WaitForSeconds(seconds + 0.1f);
    co_await pilot.Shot(shot);
    script.Release(0);
    co_await WaitForSeconds(0.3f);
}

bool AlbumHasPicture(const std::string& album) {
    std::error_code ec;
    // With the error code passed in, a folder that cannot be opened gives an empty range instead
    // of an exception, and the answer is false. One file ending in ".png" is enough for true.
    for (const auto& entry : std::filesystem::directory_iterator(GalleryPaths::AlbumFolder(album), ec))
        if (entry.path().extension() == ".png") return true;
    return false;
}

// Expects the lab's main screen and goes back to it at the end, so that the next part can tap its
// own card.
Coroutine TryPresets(Autopilot& pilot) {
    co_await pilot.Tap("PresetsCard");
    co_await WaitForSeconds(0.6f);
    co_await pilot.Shot("lab-presets");
    for (int cell : {3, 4, 5}) {
        co_await pilot.Tap("Cell" + std::to_string(cell));
        co_await WaitForSeconds(0.3f);
        co_await Stroke(pilot, 1.2f, "lab-preset" + std::to_string(cell));
    }
    co_await pilot.Tap("BackButton");
    co_await WaitForSeconds(0.4f);
}

// Walks through the editor's steps, with ContinueButton closing each one. The colour and effect
// tapped here are the ones looked for in the stored list at the end, so changing Color2 or Effect1
// means changing that check as well.
Coroutine MakeAPreset(Autopilot& pilot) {
    co_await pilot.Tap("CreateCard");
    co_await WaitForSeconds(0.5f);
    co_await pilot.Tap("Mat0");
    co_await Stroke(pilot, 0.8f, "lab-create-condition");
    co_await pilot.Tap("ContinueButton");
    co_await pilot.Tap("Color2");
    co_await Stroke(pilot, 1.f, "lab-create-color");
    co_await pilot.Tap("ContinueButton");
    co_await pilot.Tap("Effect1");
    co_await WaitForSeconds(0.5f);
    co_await pilot.Shot("lab-create-decoration");
    co_await pilot.Tap("ContinueButton");
    co_await pilot.Tap("SoundNext");
    co_await pilot.Tap("SoundNext");
    co_await WaitForSeconds(0.3f);
    co_await pilot.Shot("lab-create-sound");
    co_await pilot.Tap("ContinueButton");
    co_await WaitForSeconds(0.5f);
    co_await pilot.Shot("lab-create-done");
    co_await pilot.Tap("CompleteButton");
    co_await WaitForSeconds(0.6f);
    co_await pilot.Shot("lab-new-preset");
    const auto& list = Global::m_slimeData->m_slimeList;
    // The empty test comes first because front() on an empty list is undefined. Effect and colour
    // together identify the new preset; the material and sound are not compared.
    if (list.empty() || list.front().m_nEffect != 1 || list.front().m_strColor != "#ED2993FF")
        pilot.Fail("the new preset is not the first in the list");
    co_await pilot.Tap("BackButton");
    co_await WaitForSeconds(0.4f);
}

Coroutine Relax(Autopilot& pilot) {
    co_await pilot.Tap("RelaxCard");
    co_await pilot.Tap("Picture2");
    co_await Stroke(pilot, 1.2f, "lab-relax");
    co_await pilot.Tap("SaveButton");
    // The picture is written on a worker thread, which may take longer than the road's clock.
    co_await WaitUntil([] {
        // The screen is looked up afresh on every poll, so no pointer is kept across frames. If
        // the screen or its component has gone, the wait ends at once instead of hanging;
        // otherwise it lasts until a save exists and has finished.
        GameObject* screen = GameObject::Find("UIASMR");
        UIASMR* ui = screen ? screen->GetComponent<UIASMR>() : nullptr;
        return !ui || (ui->lastSave() && ui->lastSave()->Finished());
    });
    co_await pilot.WaitForObject("ASMRCompleteDialog", Autopilot::kStepSeconds);
    co_await WaitForSeconds(0.4f);
    co_await pilot.Shot("lab-relax-saved");
    // Pending saves are completed before the folder is read, since the album check looks only once
    // and does not retry.
    DeviceGallery::FinishPendingSaves();
    if (!AlbumHasPicture(UIASMR::kAlbum)) pilot.Fail("the relaxation picture is not in the album");
    co_await pilot.Tap("SavedOkButton");
    co_await pilot.Tap("CloseButton");
    co_await WaitForSeconds(0.4f);
}

}  // namespace

// The parts run strictly one after another in a single session, each picking up on the main screen
// where the last one left off. Reordering them is possible only while each still returns there.
Coroutine LabRoad(Autopilot& pilot) {
    co_await pilot.Tap("FunLabButton");
    co_await pilot.WaitForScene("SlimeSimulator", Autopilot::kStepSeconds);
    co_await pilot.WaitForAdBreak();
    co_await WaitForSeconds(0.8f);
    co_await pilot.Shot("lab-splash");
    co_await pilot.WaitForObject("UIMain", Autopilot::kStepSeconds);
    co_await WaitForSeconds(0.6f);
    // The rating popup may or may not be up at this point. It is dismissed only when found, so the
    // road works either way and the popup stays out of the main screen's picture.
    if (GameObject::Find("RatePopup")) co_await pilot.Tap("RateNoButton");
    co_await pilot.Shot("lab-main");
    co_await TryPresets(pilot);
    co_await MakeAPreset(pilot);
    co_await Relax(pilot);
    co_await pilot.Tap("SoundsCard");
    co_await pilot.Tap("RainButton");
    co_await WaitForSeconds(0.8f);
    co_await pilot.Shot("lab-sounds");
    // The sounds panel is closed first, then HomeButton leads back to the hub, where the road has
    // to end.
    co_await pilot.Tap("CloseButton");
    co_await pilot.Tap("HomeButton");
    co_await pilot.WaitForScene("ModeSelection", Autopilot::kStepSeconds);
    co_await WaitForSeconds(1.f);
}
