#pragma once
// The album view: the pictures the game has saved, one at a time (with Next and previous) or all
// at once as tiles. It fills itself whenever it is enabled.
//
// The album's folder is the folder of a saved picture: in one-at-a-time mode the one stored under
// "OldPath" (so it works after a restart), in all-at-once mode the one saved in this run (nothing
// before the first save); with an AlbumName, that album's folder whatever was saved when. Only the
// newest maxPictures PNG files are listed, by the time their names carry (the painter's and the
// photo mode's pictures share the album under different prefixes), and tiles load one per frame at
// tile size, so a folder of thousands of large pictures stays responsive; a file that does not load
// is skipped (the loader logs it).

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Coroutine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class AlbumImages : public Component {
  public:
    static constexpr size_t kMaxPictures = 12;
    static constexpr int kTileSize = 512;
    static constexpr int kFullSize = 2048;

    bool isOneByOne = false;
    std::string AlbumName;     // list this album of the pictures folder (empty: a saved picture's)
    bool newestFirst = false;  // tiles and pages from the newest picture back
    size_t maxPictures = kMaxPictures;
    Ref<GameObject> ScreenImg;        // an Image, one-at-a-time
    Ref<GameObject> ImgCreatePrefeb;  // one tile (an Image), copied under Parent
    Ref<GameObject> Parent;           // the tiles' container
    Ref<GameObject> EmptyHint;        // shown until a picture is listed (scene art, optional)
    int a = 0;
    std::vector<std::string> files;

    void OnEnable() override;
    void Next();
    void previous();

    // The folder the pictures are listed from, or empty when no picture was saved yet.
    std::filesystem::path AlbumFolder() const;
    // The newest `cap` PNG files of `folder`, oldest first by the time in their names; names
    // without a time count as oldest.
    static std::vector<std::string> ListPictures(const std::filesystem::path& folder, size_t cap);

  private:
    void Fill();
    void ShowCurrent();
    Coroutine LoadTiles(std::vector<Ref<GameObject>> tiles);
};
