#pragma once
// The sound output: SDL audio with SDL2_mixer, one mixer channel per playing sound. Without a sound
// device (a server, CI without SDL_AUDIODRIVER=dummy) the game runs silent: sources keep their
// play/pause state exactly as they would with sound.

class AudioDevice {
  public:
    // Opens the device and the mixer; false (logged once) when there is none.
    static bool Open();
    // The device may open when the first sound plays (the game starts without waiting for it).
    static void AllowOpenOnFirstUse(bool allow);
    // Open() the first time a sound needs the device, if allowed; a device that failed to open is
    // not tried again. True when the device is open. Asked while not allowed, it notes that a sound
    // is waiting for the device.
    static bool OpenOnFirstUse();
    // Opens the device if a sound asked for it while opening was not allowed yet (the game opens it
    // after its first frame is shown); the sources that asked start their sounds then.
    static void OpenIfAsked();
    // How many times the device has opened: a source that found it closed tries again after this
    // changes.
    static int Openings();
    static void Close();
    static bool IsOpen();
    // Starts `chunk` (a Mix_Chunk) on a free channel for `owner`; -1 when none is free or closed.
    static int Play(const void* owner, void* chunk, bool loop, float volume);
    // Stops `channel` if `owner` still holds it.
    static void Stop(const void* owner, int channel);
    static void Pause(const void* owner, int channel);
    static void Resume(const void* owner, int channel);
    static void SetVolume(const void* owner, int channel, float volume);
    // True while `owner` holds `channel` and the mixer is still playing it.
    static bool Holds(const void* owner, int channel);
    // Channels `owner` holds that the mixer is playing (paused ones included).
    static int ChannelsHeldBy(const void* owner);
    // Sounds handed to the mixer since the device opened: tests see that a sound really went out.
    static long long SoundsStarted();
    static constexpr int kChannels = 64;
};
