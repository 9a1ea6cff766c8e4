/*
 * Hands each save to DeviceGallery under the album name and keeps the returned handle, so a new
 * save replaces the previous one.
 */
#include "modes/CaptureAndSave.h"

std::shared_ptr<GallerySave> CaptureAndSave::SaveTextureToGallery(const Texture& picture,
                                                                  const std::string& fileName,
                                                                  PictureFormat format) {
    last_ = DeviceGallery::SaveTextureToGallery(picture, album, fileName, format);
    return last_;
}
