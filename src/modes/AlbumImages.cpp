/*
 * Lists the saved PNG files of one folder and shows them as a single page or as tiles. Enabling
 * the component runs Fill, which picks the folder, orders its pictures and stores their paths in
 * files. From there control goes to ShowCurrent, which Next and previous also use, or to
 * LoadTiles. An empty folder path or an empty listing ends Fill early and leaves the earlier
 * files, pictures and hint as they were.
 */
#include "modes/AlbumImages.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <tuple>

#include "modes/PhotoPictures.h"
#include "platform/core/Errors.h"
#include "platform/device/DeviceGallery.h"
#include "platform/device/GalleryPaths.h"
#include "platform/device/OutsideImage.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Texture.h"
#include "state/PrefKeys.h"

namespace fs = std::filesystem;

void AlbumImages::OnEnable() {
    Fill();
}

fs::path AlbumImages::AlbumFolder() const {
    if (!AlbumName.empty()) return GalleryPaths::AlbumFolder(AlbumName);
    fs::path saved =
        isOneByOne ? fs::path(PlayerPrefs::GetString(PrefKeys::OldPath)) : DeviceGallery::LastSavedPath();
    return saved.empty() ? fs::path() : saved.parent_path();
}

namespace {

// What a picture is ordered by: the "yyyy-MM-dd_HH-mm-ss" time in its name, then the length of its
// name ("a-2" was saved after "a" under the same time), then the name.
std::tuple<std::string, size_t, std::string> SaveOrder(const std::string& path) {
    static constexpr std::string_view kShape = "0000-00-00_00-00-00";  // 0 stands for a digit
    const std::string stem = fs::path(path).stem().string();
    auto fits = [&stem](size_t at) {
        for (size_t k = 0; k < kShape.size(); ++k) {
            const bool digit = std::isdigit(static_cast<unsigned char>(stem[at + k])) != 0;
            if (kShape[k] == '0' ? !digit : stem[at + k] != kShape[k]) return false;
        }
        return true;
    };
    // The first match wins, and the bound keeps every index in fits inside the stem. A stem of
    // "ab_" plus a time matches at offset 3.
    for (size_t at = 0; at + kShape.size() <= stem.size(); ++at)
        if (fits(at)) return {stem.substr(at, kShape.size()), stem.size(), stem};
    // An empty time compares below any real one, so these names come first and are the first the
    // cap drops.
    return {std::string(), stem.size(), stem};
}

}  // namespace

std::vector<std::string> AlbumImages::ListPictures(const fs::path& folder, size_t cap) {
    // Each name's order is worked out once: a folder may hold thousands of pictures.
    std::vector<std::pair<std::tuple<std::string, size_t, std::string>, std::string>> ordered;
    // With the error code a missing or unreadable folder gives an empty list instead of an
    // exception.
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".png" && it->is_regular_file(ec))
            ordered.emplace_back(SaveOrder(it->path().string()), it->path().string());
    std::sort(ordered.begin(), ordered.end());
    std::vector<std::string> found;
    for (auto& entry : ordered) found.push_back(std::move(entry.second));
    // The list runs oldest first, so the surplus goes from the front: 15 files with a cap of 12
    // lose the first 3.
    if (found.size() > cap) found.erase(found.begin(), found.end() - static_cast<long>(cap));
    return found;
}

void AlbumImages::Fill() {
    fs::path folder = AlbumFolder();
    if (folder.empty()) return;
    std::vector<std::string> listed = ListPictures(folder, maxPictures);
    if (listed.empty()) return;
    if (newestFirst) std::reverse(listed.begin(), listed.end());
    files = std::move(listed);
    if (EmptyHint) EmptyHint->SetActive(false);
    if (isOneByOne) {
        // The list may have shrunk since the last enable: a page index of 9 with 4 files becomes
        // 3.
        a = std::clamp(a, 0, static_cast<int>(files.size()) - 1);
        ShowCurrent();
        return;
    }
    if (!Parent || !ImgCreatePrefeb) return;
    // The loop walks a copy of the child list, so removing children cannot disturb it.
    for (Transform* child : std::vector<Transform*>(Parent->transform->children()))
        Destroy(child->gameObject);
    std::vector<Ref<GameObject>> tiles;
    for (size_t i = 0; i < files.size(); ++i) {
        GameObject* tile = Instantiate(ImgCreatePrefeb.get(), Parent->transform);
        tile->transform->localScale = {1, 1, 1};
        tile->SetActive(true);
        tiles.emplace_back(tile);
    }
    StartCoroutine(LoadTiles(std::move(tiles)));
}

Coroutine AlbumImages::LoadTiles(std::vector<Ref<GameObject>> tiles) {
    // A later Fill may replace files while this coroutine waits between frames; the copy keeps
    // paths and tiles matched by index.
    std::vector<std::string> paths = files;
    for (size_t i = 0; i < tiles.size() && i < paths.size(); ++i) {
        // A later Fill may also have destroyed the tile.
        if (!tiles[i]) continue;
        if (auto texture = OutsideImage::Load(paths[i], kTileSize))
            PhotoPictures::ShowInImage(tiles[i].get(), texture);
        else
            tiles[i]->SetActive(false);  // skipped: the loader logged it
        co_await NextFrame();
    }
}

void AlbumImages::ShowCurrent() {
    if (files.empty() || !ScreenImg) return;
    const std::string& path = At(files, a);
    if (auto texture = OutsideImage::Load(path, kFullSize))
        PhotoPictures::ShowInImage(ScreenImg.get(), texture);
}

void AlbumImages::Next() {
    if (files.empty()) return;
    // Wraps at the end: with 5 files, page 4 is followed by page 0.
    a = a + 1 >= static_cast<int>(files.size()) ? 0 : a + 1;
    ShowCurrent();
}

void AlbumImages::previous() {
    if (files.empty()) return;
    a = a - 1 < 0 ? static_cast<int>(files.size()) - 1 : a - 1;
    ShowCurrent();
}
