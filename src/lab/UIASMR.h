#pragma once
// The relaxation screen: picture slimes to stroke (every held finger whitens the slime under it),
// a picture of the player's own from the gallery, and Save, which photographs the slime without
// the controls and puts the picture into the album "ASMR".

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Coroutine.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class GallerySave;
class SlimeController;
class Text;
class Texture;

class UIASMR : public Component {
  public:
    static inline const std::string kAlbum = "ASMR";
    static constexpr int kPictures = 8;
    static constexpr int kGalleryMaxSide = 512;

    Ref<SlimeController> m_SlimeController;
    std::vector<Ref<GameObject>> m_image;     // the picture buttons
    std::vector<Ref<GameObject>> m_thumbSel;  // the marker of each picture
    Ref<GameObject> m_objRoot;                // the controls, hidden while the photo is taken
    Ref<GameObject> m_dlgComplete;
    Ref<Text> m_txtSaved;  // what became of the save, on the dialog
    Color m_ASMRColor{1.f, 0.96f, 0.98f, 1.f};

    void OnEnable() override;

    void onClickImage(int nIndex);
    void onClickGallery();
    void onClickSave();
    void onClickComplete();
    void onClickClose();

    int chosen() const { return m_nChosen; }
    // The save in flight or done, for the dialog (and tests); null before the first.
    const std::shared_ptr<GallerySave>& lastSave() const { return m_save; }

  private:
    void UsePicture(std::shared_ptr<Texture> picture, int marker);
    void Picked(const std::filesystem::path& file);
    Coroutine Capture();
    void StartSave();
    void ShowSaved();
    int m_nChosen = 0;
    std::shared_ptr<GallerySave> m_save;
};
