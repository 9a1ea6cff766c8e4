#pragma once
// The hub's old name for its part of the scene kit, kept while scene code moves over to
// scenekit/SceneKit.h.

#include <string>

#include "scenekit/SceneKit.h"

namespace ModeSelectionParts {

using SceneKit::ModeCard;
using SceneKit::Picture;
using SceneKit::Pulse;
using SceneKit::RibbonPanel;
using SceneKit::TexturePicture;

inline void WobblingTitle(Transform* parent, const std::string& text, Vector2 position, float fontSize) {
    SceneKit::Title(parent, text, position, fontSize);
}

inline void Slide(GameObject* o, const std::string& id, Vector3 from, Vector3 to, bool useFrom, float seconds,
                  float delay) {
    if (useFrom)
        SceneKit::SlideIn(o, id, from, to, seconds, delay);
    else
        SceneKit::SlideBy(o, id, to, seconds, delay);
}

}  // namespace ModeSelectionParts
