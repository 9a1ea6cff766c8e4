#pragma once
// One reset for everything a run keeps in statics: the mode flags, the shared choices, every
// `instance` handle, the touch state of the slime, the routes the modes installed, the ad clients
// and the autopilot. After it the game is as a freshly started program finds it (save file aside),
// which is what a scene test needs before it plays (GameFixture calls it).
//
// Every new static that lives across scene loads joins ResetRunState(): a static left out leaks
// from one test into the next, and from one run of a road into the next.

void ResetRunState();
