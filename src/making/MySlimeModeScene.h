#pragma once
// The slime making scene "MySlimeMode": the slime in its bowl on the table, the pouring tool that
// carries the current ingredient, the bar with its four ticks, the instruction texts, the three
// item rows, the pointing hand, the quit pop-up, the music and vibration buttons and the end panel.

void BuildMySlimeModeScene();
