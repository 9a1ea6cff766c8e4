#pragma once
// One entry of the simulator's preset strip: the preset's thumbnail (tinted with its colour when it
// has one), the badge of its decoration, and a tap that applies it.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "slime/SlimeInfo.h"

class Button;
class Image;
class UISimulator;

class Cell : public Component {
  public:
    // Cells are 108 units apart in the strip, each 92 across: a fingertip with a gap on each side that
    // the chosen one's 1.2 leaves open; the thumbnail fits inside the round.
    static constexpr float kStep = 108.f;
    static constexpr float kSize = 92.f;
    static constexpr float kThumbSize = 76.f;

    Ref<UISimulator> m_parent;
    Ref<Button> m_button;
    Ref<Image> m_thumb, m_thumbEffect;
    SlimeInfo m_info;
    int m_nIndex = 0;

    void SetInfo(const SlimeInfo& info, UISimulator* parent, int nIndex);
    void onClick();
};

// The template registered as "Prefabs/Cell": a button with the thumbnail, its badge and a Cell.
GameObject* CellPrefab(Transform* parent);
