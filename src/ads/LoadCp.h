#pragma once
// One cross-promotion tile: shows link number CpID's picture and text once cpManager has them
// (asking it to fetch when it has not started), and opens the link's address in the browser when
// tapped. It sits on an always-active holder and switches its `tile` on only when the link is
// ready, so a link that failed leaves no empty frame behind.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class RawImage;
class Text;

class LoadCp : public Component {
  public:
    int CpID = 0;
    Ref<GameObject> tile;
    Ref<RawImage> picture;
    Ref<Text> caption;

    void Start() override;
    void Update() override;
    // The tile's tap: the link's address through the https-only browser opener.
    void OnClick();
    bool Shown() const { return shown_; }

  private:
    bool shown_ = false;
};

// A tile under `parent`, hidden until its link is ready; returns its holder's LoadCp.
LoadCp* CrossPromotionTile(Transform* parent, const std::string& name, int id, Vector2 position);
