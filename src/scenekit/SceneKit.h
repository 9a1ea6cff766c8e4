#pragma once
// The one header a scene builder includes: the kit's shell, pieces, tweens, bars and pop-ups, and
// the UI types they hand back.

#include "ads/BigBannerCalling.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenekit/BarDef.h"
#include "scenekit/FollowElement.h"
#include "scenekit/Palette.h"
#include "scenekit/Popup.h"
#include "scenekit/SceneShell.h"
#include "scenekit/ScrollList.h"
#include "scenekit/TweenDef.h"
#include "scenekit/Widgets.h"
