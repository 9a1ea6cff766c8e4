#pragma once
// The menus' old name for the scene kit, kept while scene code moves over to scenekit/SceneKit.h.

#include "scenekit/SceneKit.h"

namespace MenuWidgets = SceneKit;
