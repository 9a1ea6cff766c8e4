#pragma once
// "SlimeLab": the full-screen 55 x 95 slime to try with mouse or fingers, with buttons that change
// its texture, its decorations and the touch colour.

void BuildSlimeLabScene();
