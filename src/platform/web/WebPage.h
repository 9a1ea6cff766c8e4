#pragma once
// What the game tells its web page (web/page/shell.js answers): a frame of a scene is up (the
// first one hides the loading bar; tests read the scene's name), the save folder changed and should reach
// IndexedDB. Outside a browser these do nothing.

#include <string>

class WebPage {
  public:
    static void FrameShown(const std::string& scene);
    // The save folder was written: copy it to IndexedDB (one copy at a time, the latest wins).
    static void SaveFolderChanged();
};
