#pragma once
// The game's data in a browser comes in two packages: the first scene's files, downloaded before
// the game starts, and the rest, downloaded while that scene plays (web/page/shell.js). Scenes
// other than the first wait on the loading screen they were called from until the rest is in.

class WebData {
  public:
    // True once every package is in the file system; always true outside a browser.
    static bool Complete();
    // Installs the scene gate: the first registered scene loads at once, any other once the data
    // is complete; at that moment the pictures and sounds looked for too early are looked up anew.
    static void HoldScenesUntilComplete();
};
