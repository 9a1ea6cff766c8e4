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
    // Cells are 100 units apart in the strip; the thumbnail leaves room for the chosen one's 1.2.
    static constexpr float kStep = 100.f;
    static constexpr float kThumbSize = 84.f;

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
