#pragma once
// Small picture helpers the photo mode, the screenshot component and the album share.

#include <filesystem>
#include <memory>
#include <string>

class GameObject;
class Texture;

namespace PhotoPictures {

// The largest side of a picked picture on the slime.
inline constexpr int kSlimePictureSize = 1024;

// A screenshot's file name: the prefix, the local time "yyyy-MM-dd_HH-mm-ss" and ".png".
std::string ScreenshotFileName(const std::string& prefix);
// The same without the extension (the JPG copy gets its own).
std::string ScreenshotStem(const std::string& prefix);
// Shows the whole texture in the object's Image as a sprite with its pivot at (0, 0).
void ShowInImage(GameObject* imageObject, std::shared_ptr<Texture> texture);
// The middle of `picture` cut to width:height = aspect, so it covers a body of that shape without
// being stretched.
std::shared_ptr<Texture> CropToAspect(const Texture& picture, float aspect);

}  // namespace PhotoPictures
