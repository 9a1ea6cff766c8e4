#pragma once
// "SlimeImageMode": the player picks a picture and it becomes the jiggly slime's surface. A
// screenshot of the poked photo slime goes into the game's album at once; Save stores it once more
// as JPG and pays 100 coins. Home and the close button go back to the hub, Play again starts over,
// both through the loading transition.

#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "menus/SoundSettings.h"
#include "platform/core/Component.h"
#include "platform/core/Coroutine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class BigBannerCalling;
class GallerySave;
class Image;
class Texture;

class SlimeImageMode : public Component, public SoundSettings {
  public:
    static inline Ref<SlimeImageMode> instance;
    // Set when the game starts in this scene with `--photo FILE`: the first start picks at once, so
    // the picture is on the slime without a tap.
    static inline bool pickOnStart = false;

    // ---- scene-set fields ----
    Ref<GameObject> SelectPopup;
    std::array<Ref<GameObject>, 4> SelectPopupObjs;  // 0, 1 texts; 2, 3 buttons
    Ref<GameObject> ImagePointing;
    Ref<GameObject> CurrentSlime;  // the object with the slime grid
    std::array<Ref<GameObject>, 4> Uiobjs;
    std::string GameName = "Gloop";
    std::string ScreenShotName = "PhotoSlime";
    Ref<GameObject> ScreenImg;  // an Image
    Ref<GameObject> blink;
    Ref<GameObject> CoinTarget;
    Ref<GameObject> SaveImageText, SaveButton, PlayAgainButton, MainMenuButton;
    Ref<Image> ProgressBarLoading;
    Ref<GameObject> FadeImage;
    Ref<BigBannerCalling> bb;

    // ---- working fields ----
    std::shared_ptr<Texture> GalleryTexture;
    std::shared_ptr<Texture> myGalleryImage;
    std::shared_ptr<GallerySave> lastShotSave, lastJpgSave;
    bool loading = false, MainMenu_loading = false, SlimeImage_Loading = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // ---- operations the scene's buttons call ----
    void GetMyImageFromGallery();
    void OkButtonClicked();
    void TakeAShot();
    void SaveButtonClicked();
    void HomeButtonClicked();
    void CrossButtonClicked();
    void PlayAgainButtonClicked();
    void PlayTransitionSound();

    // Puts a picked file on the slime; false (logged by the loader) when it does not load.
    bool ShowPicture(const std::filesystem::path& picked);

  private:
    void PreparePopup();
    void Leave(bool toHub);
    Coroutine Shot();
};
