#pragma once
// Drains SDL's events once a frame: quitting, window size and minimising, F11 for fullscreen, and
// everything else goes to the input system (touches, mouse, focus).

class SdlDisplay;

class SdlEventPump {
  public:
    explicit SdlEventPump(SdlDisplay& display) : display_(display) {}
    void Pump();
    // Sleeps until an event arrives or `ms` pass (while minimised).
    void Wait(int ms);

  private:
    void Handle(const union SDL_Event& e);
    SdlDisplay& display_;
};
