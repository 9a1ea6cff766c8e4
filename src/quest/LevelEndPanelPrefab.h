#pragma once
// The level-end panel as the challenge scene places it: a dimmed full-screen layer with the two
// slimes side by side, the colour and decoration verdicts, the won and lost views with their
// buttons, and the celebration camera with its confetti. Built hidden; `wallet` is the scene's coin
// wallet, which gets the reward's start point.

#include "platform/core/GameObject.h"

class Canvas;
class LevelEndPanel;

LevelEndPanel* LevelEndPanelPrefab(Transform* canvas, Canvas* drawingCanvas, GameObject* wallet);
