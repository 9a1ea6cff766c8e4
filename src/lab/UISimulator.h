#pragma once
// The preset list screen: a strip of preset cells over the full-screen slime. Showing it builds one
// cell per stored preset and applies the first; tapping a cell applies its preset to the slime
// (colour, settling time, springiness, material, texture, decoration, squish sound) and scales
// that cell up. Back clears the strip and returns to the lab's main screen.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "slime/SlimeInfo.h"

class Cell;
class SlimeController;
class Toggle;
class Transform;

class UISimulator : public Component {
  public:
    static constexpr float kChosenScale = 1.2f;

    Ref<SlimeController> m_SlimeController;
    Ref<Toggle> m_togSound;
    Ref<GameObject> m_transContent;  // the strip's content, left anchored
    std::vector<Ref<Cell>> m_contentsList;

    void OnEnable() override;

    void onClickFood(int nIndex);
    void onSwitchSound();
    void onClickBack();
    // The preset applied last, -1 before the first.
    int chosen() const { return m_nChosen; }

    // Puts preset `info` on the controller's slime; shared with the editor's preview.
    static void ApplyPreset(SlimeController& controller, const SlimeInfo& info);

  private:
    void BuildCells();
    void ClearCells();
    int m_nChosen = -1;
};
