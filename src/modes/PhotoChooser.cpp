/*
 * Shows pictures as tiles in a pop-up and answers ImagePicker with the chosen path or a cancel.
 * Install puts Open behind the picker's hook; Open builds empty tiles, and Start begins the
 * coroutine that fills them. `pictures` and `thumbnails` share their indexes, so neither may be
 * reordered while the chooser is open. Pick and CancelButtonClicked each answer the picker first
 * and then end in Close.
 */
#include "modes/PhotoChooser.h"

#include "menus/GameSound.h"
#include "menus/SoundController.h"
#include "modes/PhotoPictures.h"
#include "platform/core/Engine.h"
#include "platform/device/GalleryPaths.h"
#include "platform/device/ImagePicker.h"
#include "platform/device/OutsideImage.h"
#include "platform/render/Texture.h"
#include "scenekit/SceneKit.h"

namespace fs = std::filesystem;
using namespace SceneKit;

namespace {
constexpr int kColumns = 3;
constexpr float kCell = 190.f;

Transform* ChooserCanvas() {
    // Over everything the scene shows, pop-ups included.
    return SceneCanvas("ChooserCanvas", 50);
}

void BuildGrid(PhotoChooser& chooser, Transform* panel) {
    Ref<PhotoChooser> ref = &chooser;
    for (size_t i = 0; i < chooser.pictures.size(); ++i) {
        // Picture 4 is in column 1 and row 1, so it lands at (0, 110). The column is cast to int
        // before the 1 is taken off, as column 0 would wrap around in size_t. Twelve pictures make
        // four rows, the last at y = -270.
        const float x = (static_cast<int>(i % kColumns) - 1) * kCell;
        const float y = 300.f - static_cast<float>(i / kColumns) * kCell;
        Button* tile =
            CardButton(panel, "Thumbnail" + std::to_string(i), "PanelSmall", {x, y}, {172, 172}, [ref, i] {
                if (ref) ref->Pick(i);
            });
        // The plate is fully transparent until ShowInImage gives it a picture and turns it white,
        // so an unloaded tile shows just its card.
        Image* picture = Plate(tile->transform, "Picture", "PanelSmall", {}, {150, 150}, Color{1, 1, 1, 0});
        picture->preserveAspect = true;
        picture->raycastTarget = false;
        chooser.thumbnails.emplace_back(tile->gameObject);
    }
}
}  // namespace

void PhotoChooser::Install(const std::string& album) {
    // The album name is captured by value because the hook outlives this call. The folders are
    // read each time the chooser opens, so new pictures turn up.
    ImagePicker::showChooser = [album](const std::string& title) {
        Open(title, ImagePicker::PicturesIn(
                        {GalleryPaths::PicturesFolder(), GalleryPaths::AlbumFolder(album)}, kMaxThumbnails));
    };
}

PhotoChooser* PhotoChooser::Open(const std::string& title, const std::vector<fs::path>& pictures) {
    Engine::BuildScope scope;
    Transform* canvas = ChooserCanvas();
    Popup popup = DimmedPopup(canvas, {.name = "PhotoChooser", .panelSize = {680, 1060}, .open = true});
    auto* chooser = popup.root->AddComponent<PhotoChooser>();
    chooser->pictures = pictures;
    Transform* panel = popup.panel;
    Image* ribbon = Picture(panel, "Ribbon", "Ribbon", {0, 520}, {560, 154});
    Label(ribbon->transform, "Heading", title, {0, 14}, {460, 80}, 44, Color::white());
    if (pictures.empty()) {
        Picture(panel, "SadSlime", "CharacterSad", {0, 170}, {220, 220});
        Paragraph(panel, "NoPictures",
                  "No pictures found in " + GalleryPaths::PicturesFolder().string() +
                      ". Drop a picture on the window to use it.",
                  {0, -60}, {560, 200}, 30);
    } else {
        BuildGrid(*chooser, panel);
        Label(panel, "DropHint", "or drop a picture on the window", {0, -360}, {600, 60}, 28);
    }
    Ref<PhotoChooser> ref = chooser;
    LabelButton(panel, "CancelButton", "Cancel", {0, -450}, {320, 104}, "PillPink", [ref] {
        if (ref) ref->CancelButtonClicked();
    });
    GrowIn(popup.panel->gameObject, "In", 0.7f, 0.35f);
    if (SceneShell* shell = SceneShell::Current())
        shell->TrackPopup(popup.root, [ref] {
            if (ref) ref->CancelButtonClicked();
        });
    return chooser;
}

void PhotoChooser::Start() {
    StartCoroutine(LoadThumbnails());
}

Coroutine PhotoChooser::LoadThumbnails() {
    for (size_t i = 0; i < thumbnails.size() && i < pictures.size(); ++i) {
        // The wait comes before each load, so the pop-up is drawn first and no frame decodes more
        // than one picture.
        co_await NextFrame();
        // The tile may have gone during the wait.
        if (!thumbnails[i]) continue;
        Transform* picture = thumbnails[i]->transform->Find("Picture");
        auto texture = OutsideImage::Load(pictures[i], kThumbnailSize);
        if (texture && picture) {
            PhotoPictures::ShowInImage(picture->gameObject, texture);
        } else {
            // Hidden and not erased, so the indexes of the other tiles still match `pictures`.
            thumbnails[i]->SetActive(false);  // not a picture after all: the loader logged it
        }
    }
}

void PhotoChooser::Pick(size_t index) {
    if (index >= pictures.size()) return;
    SoundController::Play(GameSound::Click);
    ImagePicker::Choose(pictures[index]);
    Close();
}

void PhotoChooser::CancelButtonClicked() {
    SoundController::Play(GameSound::Click);
    ImagePicker::Cancel();
    Close();
}

void PhotoChooser::Close() {
    // Hides the pop-up at once and lets go of its parent too, so the canvas Open made for it does
    // not stay behind.
    gameObject->SetActive(false);
    Destroy(gameObject->transform->parent() ? gameObject->transform->parent()->gameObject : gameObject);
}
