#pragma once
// The scene's capture-and-save service: saves a picture into the game's album of the device
// gallery in the format asked for, and keeps the gallery's answer for whoever wants to show it.

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/device/DeviceGallery.h"

class Texture;

class CaptureAndSave : public Cloneable<CaptureAndSave> {
  public:
    std::string album = "Gloop";

    // Starts the save; the answer arrives later (see GallerySave::Finished).
    std::shared_ptr<GallerySave> SaveTextureToGallery(const Texture& picture, const std::string& fileName,
                                                      PictureFormat format);
    const std::shared_ptr<GallerySave>& LastSave() const { return last_; }

  private:
    std::shared_ptr<GallerySave> last_;
};
