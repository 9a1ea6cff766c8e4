#pragma once
// The phone's services as a browser offers them: vibration through navigator.vibrate, the memory
// size from navigator.deviceMemory, opening an address in a new tab, the persistent pictures
// folder and handing a saved picture to the browser's downloads. Outside a browser each reports
// that it is not there.

#include <filesystem>
#include <string>
#include <vector>

class WebDevice {
  public:
    // One buzz of `ms` milliseconds; false where the browser cannot vibrate.
    static bool Vibrate(int ms);
    // The device's memory in megabytes as the browser tells it (rounded, at most 8 GB); 0 when
    // it does not.
    static int MemoryMb();
    // Opens `url` in a new tab: at once while the player's tap still counts as a gesture, else on
    // their next tap, so that pop-up blockers let it through. False when it cannot be opened.
    static bool OpenUrl(const std::string& url);

    // The pictures folder the page keeps in IndexedDB (the album lives there, so it survives a
    // reload); empty when the page has not mounted one (node, the desktop).
    static std::filesystem::path PicturesFolder();
    // Offers `bytes` as a download named `fileName`, so the player gets the picture on their
    // device too. False where there is no page to download from.
    static bool OfferDownload(const std::string& fileName, const std::vector<unsigned char>& bytes,
                              const std::string& mimeType);
};
