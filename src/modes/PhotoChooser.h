#pragma once
// The game's own picture chooser, for a desktop without a file chooser portal: a pop-up with the
// newest pictures of the user's pictures folder and the game's album as thumbnails. A tap on one
// picks it, Cancel (or the back key) answers the pick with nothing. Thumbnails load one per frame
// through the outside-picture loader, so a big folder never stalls the game.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Coroutine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class PhotoChooser : public Component {
  public:
    static constexpr size_t kMaxThumbnails = 12;
    static constexpr int kThumbnailSize = 256;

    // Makes ImagePicker show this chooser in whatever scene asks; `album` is the game's album name.
    static void Install(const std::string& album);
    // Builds the chooser over the running scene's canvas, offering `pictures`.
    static PhotoChooser* Open(const std::string& title, const std::vector<std::filesystem::path>& pictures);

    std::vector<std::filesystem::path> pictures;
    std::vector<Ref<GameObject>> thumbnails;  // one button per picture, in order

    void Start() override;
    void Pick(size_t index);
    void CancelButtonClicked();

  private:
    Coroutine LoadThumbnails();
    void Close();
};
