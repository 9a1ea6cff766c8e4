#pragma once
// What the game tells its web page (web/page/shell.js answers): a frame is up (the first one
// hides the loading bar), the save folder changed and should reach IndexedDB. Outside a browser
// these do nothing.

class WebPage {
  public:
    static void FrameShown();
    // The save folder was written: copy it to IndexedDB (one copy at a time, the latest wins).
    static void SaveFolderChanged();
};
