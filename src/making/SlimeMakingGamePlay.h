#pragma once
// The slime making scene's controller: it walks the player through the recipe. Choose a kind, pour
// glue, water, activator or lotion (by kind), stir, pick and work in a colour, pick and work in a
// decoration; then the end panel keeps the slime. Each step brings its ingredient icon or item row
// in with a tween and arms the shared step flag that the pouring tool (GamePlayDrag) reads; the
// tool calls back here when the bar reaches the step's mark.
//
// The ingredient steps share one bar with four marks (0.2 glue, 0.45 water, 0.7 activator or
// lotion, 1.0 stirring), each lighting a tick; colouring and decorating each start from an empty
// bar. The operations with no caller in the code are the scene's events: the icons' "In" tweens
// end by enabling the tool and arming the step, and the kind row's "In" shows its instruction.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "menus/SoundSettings.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class Texture;

class SlimeMakingGamePlay : public Component, public SoundSettings {
  public:
    // The item catalogues of the scene; only the first record is used.
    struct MySlimeLoadData {
        std::string Slime;
        std::vector<Prefab> SlimeType_Prefabs;
        std::vector<Prefab> SlimeColor_Prefabs;
        std::vector<Prefab> SlimeDecoration_Prefabs;
    };

    static inline Ref<SlimeMakingGamePlay> instance;

    // Instruction texts, each with the tweens "Show" and "Hide".
    Ref<GameObject> ChooseSlimeType_Text, CreateYourSlime_Text, AddColorText, AddDecorationText;
    std::vector<MySlimeLoadData> MySlimeData;
    // The three item rows (0 kinds, 1 colours, 2 decorations), each with "In" and "Out".
    std::vector<Ref<GameObject>> SlimeScrollTypes;
    Ref<GameObject> SlimeType_ScrollContent, SlimeColor_ScrollContent, SlimeDecoration_ScrollContent;
    // Ingredient icons, each with "In" and "Out".
    Ref<GameObject> ClearGlueIcon, WhiteGlueIcon, PourWaterIcon, ActivatorIcon, LotionIcon,
        StirEverythingIcon;
    // The bar: its first child carries the fill image; "Show" and "Hide".
    Ref<GameObject> ProgressBar;
    // The slime as shown: carries "StirScale" and the pouring squash tweens.
    Ref<GameObject> MySlime;
    Ref<GameObject> ImagePointing;
    Ref<GameObject> MySlimeModeEndPanel;
    std::shared_ptr<Texture> ClearGlueImage, WhiteGlueImage;
    // The slime's texture after stirring, per kind.
    std::shared_ptr<Texture> WaterTexture, WhiteTexture, ClassicTexture, MixTexture;
    // The chosen kind: set by the clicked kind item.
    bool ClearGlueType = false;
    bool WhiteGlueType = false;
    bool ClassicType = false;
    bool MixType = false;
    Ref<GameObject> QuitPopup;
    Ref<GameObject> DragObj;
    // Ticks at the bar's marks: 0 glue, 1 water, 2 activator or lotion, 3 stirring.
    std::vector<Ref<GameObject>> TickImages_ProgressBar;
    std::vector<Ref<GameObject>> AllTickImages;
    Ref<GameObject> FadeBg;
    Ref<GameObject> MySlimeController;

    void Awake() override;
    void Start() override;

    // ---- picks, routed here by the shared-state holder ----
    void SlimeTypeClicked();
    void SlimeColorClicked();
    void DecorationIconClicked();

    // ---- step completions and tints, called by the pouring tool ----
    void OnClearGlueCompletion();
    void OnWhiteGlueCompletion();
    void OnWaterCompletion();
    void OnActivatorCompletion();
    void OnLotionCompletion();
    void OnStirCompletion();
    void AddWaterColor();
    void AddLightPurpleColor();
    void AddWaterColor2();
    void AddWaterColor3();
    void AddBabyPinkColor();
    void AddWhiteColor();
    void HideProgressBar();
    void ShowProgressBar();
    void AddDecorationToSlime();
    void ChangeSlimeCircleTexture();
    void SetFalseProgressBar();
    void ShowEndPanel();
    void SetTickImagesProgressBar_False();

    // ---- scene events and buttons ----
    void PlaySlimeTypeSound();
    void PlayClearGlueSound();
    void PlayWhiteGlueSound();
    void EnableDrag_SlimeBowlObject();
    void PlayWaterSound();
    void PlayActivatorSound();
    void PlayLotionSound();
    void PlayStirSound();
    void PlayAddColorSound();
    void PlayAddDecorationSound();
    void HideAddColorText();
    void PlayTransitionSound();
    void CrossButtonClicked();
    void QuitButtonClicked();
    void Quit_NoButtonClicked();

    // True once the player has left through the quit pop-up: nothing more is stored or paid.
    bool QuitRequested() const { return quitRequested_; }

  private:
    void FillRow(const Ref<GameObject>& content, const std::vector<Prefab> MySlimeLoadData::*templates);
    const MySlimeLoadData& Catalogue() const;
    GameObject& ScrollPanel(int index) const;
    void ShowTick(int index);
    void EmptyBar();
    static void Restart(const Ref<GameObject>& object, const char* id);

    bool quitRequested_ = false;
};
