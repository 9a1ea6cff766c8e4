#pragma once
// The slime painter: one big slime, a panel of paint colours and the rainbow. The touch controller
// does the painting (every push tints the slime with the touch colour); the painter picks that
// colour, slides the panel and the OK button away while a finger is down, and runs the end: the
// done pop-up, the capture of the finished picture into the gallery, the result screen with Save
// (a JPG copy and 100 coins), Home and Play again through the loading transition.
//
// Saving runs off the frame; the result screen says when a picture could not be stored and why,
// and the game goes on either way.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "menus/SoundSettings.h"
#include "platform/core/Component.h"
#include "platform/core/Coroutine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/device/DeviceInfo.h"
#include "platform/render/Texture.h"

class BigBannerCalling;
class CaptureAndSave;
class GallerySave;

class SlimePainter : public Component, public SoundSettings {
  public:
    static constexpr int kSaveReward = 100;
    static constexpr float kRainbowStepSeconds = 1.5f;
    static constexpr int kRainbowColors = 7;

    static inline Ref<SlimePainter> instance;
    // The local time that names captured pictures (tests fix it).
    static inline std::function<LocalDateTime()> Clock = DeviceInfo::Now;

    Ref<GameObject> CurrentSlime;
    std::shared_ptr<Texture> SlimeTexture;
    Ref<GameObject> PaintPanel;  // animator states "MoveIn_PaintPanel" and "MoveOut_PaintPanel"
    Ref<GameObject> OkButton;    // animator bool "MoveOut"
    Ref<GameObject> ImagePointing;
    Ref<GameObject> DonePopup;
    std::vector<Ref<GameObject>> ColorsBackgrounds;
    Ref<CaptureAndSave> snapShot;
    // Hidden for the capture; 0 and 1 (the result screen and the top bar) come back after it.
    std::array<Ref<GameObject>, 4> Uiobjs;
    Ref<GameObject> blink;
    std::string GameName = "Gloop";
    std::string ScreenShotName = "Slime";
    Ref<GameObject> ScreenImg;
    std::shared_ptr<Texture> myGalleryImage;
    Ref<GameObject> CoinsText_SlimePainter;
    Ref<GameObject> CoinTarget;
    Ref<GameObject> SaveImageText;
    Ref<GameObject> SaveButton;
    Ref<GameObject> PlayAgainButton;
    Ref<GameObject> MainMenuButton;
    // A line on the result screen that says so when the captured picture could not be stored.
    Ref<GameObject> CaptureStatusText;
    Ref<GameObject> FadeImage;
    Ref<BigBannerCalling> bb;
    bool loading = false;
    bool MainMenu_loading = false;
    bool SlimePaint_Loading = false;

    void Awake() override;
    void Start() override;
    void OnMouseDown() override;
    void OnMouseUp() override;

    void OnPaintColorClicked(int nIndex);
    void ShowOutline_CurrentColor(const Ref<GameObject>& outline);
    void OnRainbowColorClicked(const Ref<GameObject>& outline);
    void OkButtonClicked();
    void NoButtonClicked();
    void DoneButtonClicked();
    void SaveButtonClicked();
    void HomeButtonClicked();
    void PlayAgainButtonClicked();
    void MoveIn_PaintPanel();
    void MoveOut_PaintPanel();
    void ChangeSlimeTexture(const std::shared_ptr<Texture>& texture);
    void UpdateCoins();
    void PlayTransitionSound();

    // The name the next capture is saved under: prefix, local time, ".png".
    std::string CaptureFileName() const;
    // The gallery's answers for the capture and for Save (null before they were asked).
    const std::shared_ptr<GallerySave>& CaptureSave() const { return captureSave_; }
    const std::shared_ptr<GallerySave>& CopySave() const { return copySave_; }

  private:
    Coroutine Rainbow(int generation);
    Coroutine Capture();
    enum class SaveKind { Capture, Copy };
    Coroutine ReportSave(SaveKind kind);
    void SetPainterCollider(bool on);
    void Leave(bool toHub);
    void SetLabel(const Ref<GameObject>& label, const std::string& text);

    int rainbowGeneration_ = 0;
    std::string captureName_;
    std::shared_ptr<GallerySave> captureSave_, copySave_;
};
