/*
 * Takes a screenshot in a coroutine spread over several frames and, separately, shows a picture
 * the player picks. The coroutine captures with the interface hidden, starts the gallery save,
 * then restores the interface and flashes. The flash comes after the capture, so it is not in the
 * picture.
 */
#include "modes/TakeScreenshot.h"

#include "modes/PhotoPictures.h"
#include "platform/core/Log.h"
#include "platform/device/DeviceGallery.h"
#include "platform/device/ImagePicker.h"
#include "platform/device/OutsideImage.h"
#include "platform/device/ScreenCapture.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Texture.h"
#include "state/PrefKeys.h"

void TakeScreenshot::TakeAShot() {
    StartCoroutine(Shot());
}

Coroutine TakeScreenshot::Shot() {
    if (Ui) Ui->SetActive(false);
    // Capturing without this wait would take the picture before a frame had been drawn with Ui
    // hidden.
    co_await WaitForEndOfFrame();
    lastShot = ScreenCapture::Capture();
    PlayerPrefs::SetString(PrefKeys::ImageName, ScreenShotName);
    lastSave = DeviceGallery::SaveImageToGallery(*lastShot, GameName,
                                                 PhotoPictures::ScreenshotFileName(ScreenShotName));
    if (Ui) Ui->SetActive(true);
    co_await WaitForEndOfFrame();
    if (blink) blink->SetActive(true);
    co_await WaitForEndOfFrame();
    if (blink) blink->SetActive(false);
    // Until the file is written, so the gallery learns the stored path ("OldPath").
    while (lastSave && !lastSave->Finished()) co_await NextFrame();
}

void TakeScreenshot::GetFromGaller() {
    // The Ref lets the callback notice that the component is gone by the time a picture is picked.
    Ref<TakeScreenshot> self = this;
    ImagePicker::PickImage("image/*", "", [self](const std::filesystem::path& picked) {
        Log::Info("Image path: ", picked.string());
        if (!self || picked.empty()) return;
        auto texture = OutsideImage::Load(picked, PhotoPictures::kSlimePictureSize);
        if (!texture) return;  // the loader logged "Couldn't load texture from" the path
        PhotoPictures::ShowInImage(self->ScreenImg.get(), texture);
        if (self->ScreenImg) self->ScreenImg->SetActive(true);
    });
}
