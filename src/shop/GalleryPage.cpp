#include "shop/GalleryPage.h"

#include "menus/GameSound.h"
#include "menus/ModeSelection.h"
#include "menus/SoundController.h"
#include "modes/AlbumImages.h"
#include "platform/ui/GridLayoutGroup.h"
#include "scenekit/SceneKit.h"

using namespace SceneKit;

namespace GalleryPage {

namespace {

constexpr Vector2 kTile{120, 212};
constexpr int kColumns = 4;
constexpr size_t kPictures = 8;  // two rows: the newest ones

// A tap on a tile opens the picture big: the viewer lists the same album in the same order, so
// the tile's place among its siblings is the picture's place there.
class GalleryTile : public Cloneable<GalleryTile> {
  public:
    Ref<AlbumImages> viewer;
    Ref<GameObject> viewerPopup;

    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const PointerEventData&) override {
        if (!viewer || !viewerPopup) return;
        SoundController::Play(GameSound::Click);
        viewer->a = transform->GetSiblingIndex();
        viewerPopup->SetActive(true);  // the viewer fills itself as it shows
    }
};

// One framed picture; the album view copies it for every picture it lists.
GameObject* TileTemplate(Transform* panel, AlbumImages* viewer, GameObject* viewerPopup) {
    Image* tile = Plate(panel, "GalleryTile", "PanelSmall", {}, kTile);
    tile->preserveAspect = true;
    tile->raycastTarget = viewer != nullptr;  // the tile's own tap opens it big
    Plate(tile->transform, "Frame", "PhotoFrame", {}, {kTile.x + 12, kTile.y + 20});
    if (viewer) {
        auto* tap = tile->gameObject->AddComponent<GalleryTile>();
        tap->viewer = viewer;
        tap->viewerPopup = viewerPopup;
    }
    tile->gameObject->SetActive(false);
    return tile->gameObject;
}

// The big picture, one at a time with previous and next, in a pop-up of the hub's shell; hands
// back the pop-up through `popupRoot`.
AlbumImages* Viewer(GameObject*& popupRoot) {
    SceneShell* shell = SceneShell::Current();
    if (!shell) return nullptr;
    Popup popup = shell->AddPopup({.name = "GalleryViewer", .panelSize = {600, 1040}});
    GameObject* one = Group(popup.panel, "GalleryOneByOne", {0, 10}, {440, 800});
    Image* big = Plate(one->transform, "GalleryPicture", "Panel", {}, {420, 746}, Color{1, 1, 1, 0});
    big->preserveAspect = true;
    Plate(one->transform, "Frame", "PhotoFrame", {}, {446, 780});
    auto* viewer = one->AddComponent<AlbumImages>();
    viewer->isOneByOne = true;
    viewer->AlbumName = kAlbum;
    viewer->newestFirst = true;
    viewer->maxPictures = kPictures;
    viewer->ScreenImg = big->gameObject;
    Ref<AlbumImages> view = viewer;
    IconButton(popup.panel, "GalleryPrevious", "ButtonPrev", {-250, 10}, 96, [view] {
        if (view) view->previous();
    });
    IconButton(popup.panel, "GalleryNext", "ButtonNext", {250, 10}, 96, [view] {
        if (view) view->Next();
    });
    popupRoot = popup.root;
    Ref<GameObject> root = popup.root;
    IconButton(popup.panel, "GalleryViewerClose", "ButtonClose", {250, 470}, 96, [root] {
        if (root) root->SetActive(false);
    });
    return viewer;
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
    GameObject* viewerPopup = nullptr;
    AlbumImages* viewer = Viewer(viewerPopup);
    album->ImgCreatePrefeb = TileTemplate(panel, viewer, viewerPopup);
    album->Parent = tiles;
    album->EmptyHint = empty;
    LabelButton(panel, "GalleryPaintButton", "Paint", {-145, -262}, {260, 108}, "PillBlue",
                [] { ModeSelection::instance->SlimePainterButtonClicked(); });
    LabelButton(panel, "GalleryPhotoButton", "Photo", {145, -262}, {260, 108}, "PillPink",
                [] { ModeSelection::instance->SlimeImageButtonClicked(); });
    return album;
}

}  // namespace GalleryPage
