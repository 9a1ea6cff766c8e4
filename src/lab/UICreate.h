#pragma once
// The preset editor: four steps, one per tab (condition, colour, decoration, sound), each previewed
// on the slime at once. Continue moves on and, after the sound, asks to complete; Refresh steps
// back; Complete puts the new preset first in the list, stores it and opens the preset strip;
// Close asks whether to quit.

#include <array>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "slime/Global.h"

class Button;
class SlimeController;
class Text;

class UICreate : public Component {
  public:
    static constexpr int kSteps = 4;
    static constexpr float kChosenScale = 1.2f;
    static inline const std::array<std::string, kSteps> kTitles = {"Condition", "Color", "Decoration",
                                                                   "Sound"};
    static inline const std::array<std::string, kSteps> kHelp = {
        "Choose a condition to create your own effect.", "Choose a color to create your own effect.",
        "Choose a decoration to create your own effect.", "Choose a sound to create your own effect."};

    static constexpr auto m_RestDistanceScalar = Global::m_RestDistanceScalar;
    static constexpr auto m_VelocityDamping = Global::m_VelocityDamping;
    static constexpr auto m_fDelays = Global::m_fDelays;
    static inline const std::array<std::string, 7> m_color = {
        "#0FA083FF", "#F4A524FF", "#ED2993FF", "#5E5AA6FF", "#5C8ECBFF", "#FFFFFFFF", "#000000FF"};
    static inline const std::array<std::string, 5> m_audios = {"slime", "waves", "fire", "forest", "rain"};
    static inline const std::array<std::string, 5> m_strSound = {"Bubble Slime", "Water", "Fire", "Forest",
                                                                 "Rain"};

    Ref<SlimeController> m_SlimeController;
    Ref<GameObject> m_dlgQuit, m_dlgComplete;
    std::array<Ref<GameObject>, kSteps> m_tabPanels;
    std::array<Ref<GameObject>, kSteps> m_tabButtons;  // each tab's holder, scaled when chosen
    std::vector<Ref<GameObject>> m_matThumbs, m_colorThumbs, m_effectThumbs;
    Ref<Text> m_txtTitle, m_txtContent;
    Ref<Text> m_preText, m_curText, m_nextText;
    int m_nStep = 0, m_nMatIndex = 0, m_nColorIndex = -1, m_nEffectIndex = -1, m_nSoundIndex = 0;

    void OnEnable() override;

    void onClickTab(int nTab);
    void onClickMat(int nIndex);
    void onClickColor(int nIndex);
    void onClickEffect(int nIndex);
    void onClickPre();
    void onClickNext();
    void onClickContinue();
    void onClickRefresh();
    void onClickComplete();
    void onClickClose();
    void onClickDlgQuit();
    void onClickDlgCancel();

    // The preset the editor's choices make.
    SlimeInfo Made() const;

  private:
    void ShowStep();
    void ShowSound();
    static void Mark(const std::vector<Ref<GameObject>>& thumbs, int chosen);
    static void SetShown(const Ref<GameObject>& o, bool on);
};
