#include "shop/GalleryPage.h"

#include "menus/ModeSelection.h"
#include "modes/AlbumImages.h"
#include "platform/ui/GridLayoutGroup.h"
#include "scenekit/SceneKit.h"

using namespace SceneKit;

namespace GalleryPage {

namespace {

constexpr Vector2 kTile{120, 212};
constexpr int kColumns = 4;
constexpr size_t kPictures = 8;  // two rows: the newest ones

// One framed picture; the album view copies it for every picture it lists.
GameObject* TileTemplate(Transform* panel) {
    Image* tile = Plate(panel, "GalleryTile", "PanelSmall", {}, kTile);
    tile->preserveAspect = true;
    tile->raycastTarget = false;
    Plate(tile->transform, "Frame", "PhotoFrame", {}, {kTile.x + 12, kTile.y + 20});
    tile->gameObject->SetActive(false);
    return tile->gameObject;
}

GameObject* Tiles(Transform* panel) {
    GameObject* grid = Group(panel, "GalleryTiles", {0, 40}, {560, 444});
    auto* layout = grid->AddComponent<GridLayoutGroup>();
    layout->cellSize = kTile;
    layout->spacing = {16, 18};
    layout->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = kColumns;
    layout->childAlignment = TextAnchor::UpperCenter;
    return grid;
}

GameObject* EmptyState(Transform* panel) {
    GameObject* empty = Group(panel, "GalleryEmpty", {0, 60}, {600, 420});
    Picture(empty->transform, "Easel", "ModePainter", {0, 80}, {220, 220})->color = {1, 1, 1, 0.7f};
    Paragraph(empty->transform, "GalleryEmptyText",
              "No pictures yet. Paint a slime or make one from a photo, then save it to fill your gallery!",
              {0, -110}, {540, 130}, 30);
    return empty;
}

}  // namespace

AlbumImages* Fill(Transform* panel) {
    GameObject* empty = EmptyState(panel);
    GameObject* tiles = Tiles(panel);
    auto* album = tiles->AddComponent<AlbumImages>();
    album->AlbumName = kAlbum;
    album->newestFirst = true;
    album->maxPictures = kPictures;
    album->ImgCreatePrefeb = TileTemplate(panel);
    album->Parent = tiles;
    album->EmptyHint = empty;
    LabelButton(panel, "GalleryPaintButton", "Paint", {-145, -262}, {260, 108}, "PillBlue",
                [] { ModeSelection::instance->SlimePainterButtonClicked(); });
    LabelButton(panel, "GalleryPhotoButton", "Photo", {145, -262}, {260, 108}, "PillPink",
                [] { ModeSelection::instance->SlimeImageButtonClicked(); });
    return album;
}

}  // namespace GalleryPage
