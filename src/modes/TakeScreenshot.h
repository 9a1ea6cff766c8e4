#pragma once
// A screenshot button's behaviour that any scene can carry: hides its interface for one frame,
// captures the screen, saves the picture into the game's album and flashes. GetFromGaller shows a
// picture picked from outside the game in ScreenImg.

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Coroutine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class GallerySave;
class Texture;

class TakeScreenshot : public Component {
  public:
    Ref<GameObject> Ui;  // hidden while the screen is captured
    std::string GameName = "Gloop";
    std::string ScreenShotName = "Slime";
    Ref<GameObject> ScreenImg;  // an Image
    Ref<GameObject> blink;

    void TakeAShot();
    void GetFromGaller();

    // The last capture and its save (tests, a result screen).
    std::shared_ptr<Texture> lastShot;
    std::shared_ptr<GallerySave> lastSave;

  private:
    Coroutine Shot();
};
