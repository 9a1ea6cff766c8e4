#include "modes/AlbumImages.h"

#include <algorithm>

#include "modes/PhotoPictures.h"
#include "platform/core/Errors.h"
#include "platform/device/DeviceGallery.h"
#include "platform/device/OutsideImage.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Texture.h"
#include "state/PrefKeys.h"

namespace fs = std::filesystem;

void AlbumImages::OnEnable() {
    Fill();
}

fs::path AlbumImages::AlbumFolder() const {
    fs::path saved =
        isOneByOne ? fs::path(PlayerPrefs::GetString(PrefKeys::OldPath)) : DeviceGallery::LastSavedPath();
    return saved.empty() ? fs::path() : saved.parent_path();
}

std::vector<std::string> AlbumImages::ListPictures(const fs::path& folder, size_t cap) {
    std::vector<std::string> found;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".png" && it->is_regular_file(ec)) found.push_back(it->path().string());
    std::sort(found.begin(), found.end());
    if (found.size() > cap) found.erase(found.begin(), found.end() - static_cast<long>(cap));
    return found;
}

void AlbumImages::Fill() {
    fs::path folder = AlbumFolder();
    if (folder.empty()) return;
    std::vector<std::string> listed = ListPictures(folder, kMaxPictures);
    if (listed.empty()) return;
    files = std::move(listed);
    if (EmptyHint) EmptyHint->SetActive(false);
    if (isOneByOne) {
        a = std::clamp(a, 0, static_cast<int>(files.size()) - 1);
        ShowCurrent();
        return;
    }
    if (!Parent || !ImgCreatePrefeb) return;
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
    std::vector<std::string> paths = files;
    for (size_t i = 0; i < tiles.size() && i < paths.size(); ++i) {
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
    a = a + 1 >= static_cast<int>(files.size()) ? 0 : a + 1;
    ShowCurrent();
}

void AlbumImages::previous() {
    if (files.empty()) return;
    a = a - 1 < 0 ? static_cast<int>(files.size()) - 1 : a - 1;
    ShowCurrent();
}
