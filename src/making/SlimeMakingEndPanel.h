#pragma once
// The panel that closes slime making: it shows the slime just made with its decoration, stores it
// as the player's next created slime, pays the 100-coin reward with flying coins and, a moment
// later, lets the celebration particles draw over it. "Let's play" takes the new slime to classic
// play; "My slimes" goes back to the hub's list of the player's slimes.
//
// Its start-up runs once, the frame after the panel is first shown; a player who quit before then
// keeps nothing and is paid nothing.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Coroutine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class Canvas;
class Image;
class Text;

class SlimeMakingEndPanel : public Component {
  public:
    static constexpr int kReward = 100;
    static constexpr float kParticlesDelay = 1.7f;

    Ref<Image> MySlime;
    std::vector<Ref<Image>> MySlimeDecorationTextures;
    Ref<Text> CoinsText;
    // Its local position (in the wallet's space) is where the reward coins start.
    Ref<GameObject> CoinTarget;
    Ref<Canvas> MyCanvas;
    // Carries the camera that draws the panel's particles over it.
    Ref<GameObject> ParticlesCamera;

    void Start() override;
    void SlimeMaking_LetsPlayButton();
    void MySlimesButtonClicked();

  private:
    void ShowSlime();
    Coroutine SwitchCanvasToParticles();
};
