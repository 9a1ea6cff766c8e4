#pragma once
// The state that the game's scenes share. Two faces:
//  - process-wide flags (statics, all false when the program starts) that say which step of which
//    mode is active, what the next classic-play scene must show and what the slime's touch sound
//    does. They survive every scene load and are changed only by the modes that own them;
//  - one holder component per scene (reached through `instance`) with that scene's mode, its slime
//    objects and the player's current picks, which turns a click on a colour, kind or decoration
//    item into the right calls for the running mode (see SlimeModeRoutes).
// It also owns the game's four fixed colour palettes, which index from 1: index 0 or below is
// opaque white.

#include <array>
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "state/SlimePalettes.h"

class SlimeDataManager : public Component {
  public:
    // The holder of the current scene; the last one created wins and it dies with its scene.
    static inline Ref<SlimeDataManager> instance;

    // ---- Slime making steps (all cleared when slime making starts) ----
    static inline bool ClearGlueItem = false;
    static inline bool WhiteGlueItem = false;
    static inline bool WaterItem = false;
    static inline bool ActivatorItem = false;
    static inline bool LotionItem = false;
    static inline bool StirItem = false;
    static inline bool MySlimeModeColoring = false;
    static inline bool DecoreButtonClicked = false;
    // One-shot: a colour item was just clicked; gates the making colour step.
    static inline bool ColorIconClicked = false;
    static inline bool CreateSlimeDargTouchEnabled = false;
    static inline bool ProgressBarEnable = false;
    // True while the pointer is off the making tool, so colouring / decorating do not progress.
    static inline bool CreateColoringEnabled = false;
    static inline bool CreateDecorationEnabled = false;
    // One-shot sound switches consumed at the next press on the making tool.
    static inline bool WaterSound = false;
    static inline bool ActivatorSound = false;
    static inline bool LotionSound = false;
    static inline bool StirSound = false;

    // ---- Touch state of the slime body ----
    // A finger is moving on the slime (the touch controller sets all three together).
    static inline bool SlimeTouchWorking_CreateMode = false;
    static inline bool SlimeTouchWorking_GuessMode = false;
    static inline bool SlimeTouchWorking_QuestMode = false;
    // True: the touch controller pauses the touch sound while a finger moves (the sense is the
    // reverse of the name). Set when the pointer leaves a drag tool, cleared when it enters one.
    static inline bool EnableSlimeSound = false;
    // A finger is down on a classic-play slime.
    static inline bool ClassicGamePlay = false;

    // ---- Guess the colour ----
    static inline bool GuessSlimeDargTouchEnabled = false;
    static inline bool GuessSlimeProgressEnabled = false;

    // ---- Quest ----
    static inline bool QuestLevel_StartColoring = false;
    static inline bool QuestSlimeProgressBarEnabled = false;
    // The quest map was already entered since the last visit to the hub.
    static inline bool QuestMainMenuLoading = false;

    // ---- What the next classic-play scene shows (all cleared when the hub starts) ----
    static inline bool SlimeMakingLetsPlay = false;
    static inline bool SlimeCreated_ClassicPlay = false;
    static inline bool SimpleClassicPlay = false;
    static inline bool QuestLevelsClassicPlay = false;
    // The player reached classic play straight from slime making: the hub reopens its create panel.
    static inline bool SlimeCreatedModePlayed = false;

    // The reset points shared by the modes, so each mode clears exactly the same set.
    // Start of slime making: every making flag, SlimeTouchWorking_CreateMode and EnableSlimeSound.
    static void ResetMakingFlags();
    // Start of the hub: the five routing flags, ClassicGamePlay and QuestMainMenuLoading.
    static void ResetHubFlags();
    // Every flag back to its value at program start (a fresh run; tests).
    static void ResetAllFlags();

    // ---- Scene-set fields ----
    bool ClassicMode = false;
    bool QuestMode = false;
    bool MySlimeMode = false;
    // The slime body: its renderer's material shows the slime texture and it carries the grid.
    Ref<GameObject> CurrentSlime;
    // The object carrying the slime's touch controller.
    Ref<GameObject> SlimeController;
    // Put on the slime when the making colouring step ends.
    std::shared_ptr<Texture> SlimeColorClicked_CircleTexture;

    // ---- The player's current picks (empty in every new scene) ----
    std::string SlimeColorClicked_ID;
    std::shared_ptr<Texture> SlimeColorClickedTexture;
    std::shared_ptr<Sprite> SlimeColorClicked_TextureSprite;
    Color SlimeCurrentColor;
    std::string SlimeDecorationClicked_ID;
    std::shared_ptr<Sprite> SlimeDecorationClicked_TextureSprite;
    std::string SlimeDecorationPrfabName;
    std::shared_ptr<Texture> SlimeDecorationClicked_Texture;
    std::string SlimeTypeClicked_ID;
    std::shared_ptr<Sprite> SlimeTypeClicked_Texture;

    void Awake() override;

    // Touch colour from the main palette, then the dispatch: quest first, then making (only
    // while a colour item was just clicked). Index 0 still dispatches.
    void SlimeColorClicked(int nIndex);
    // Touch colour from the making ingredients' tints, then the making dispatch as above.
    void CreateSlime_AddColor(int nIndex);
    // Touch colour from the painter's buttons / its rainbow sequence; no dispatch.
    void SlimePaintColorClicked(int nIndex);
    void RainbowSlimePaintColorClicked(int nIndex);
    // Touch colour exactly `myColor`.
    void GuessSlimeColorChangeClicked(Color myColor);
    // Opaque white from the main palette, with the same dispatch as SlimeColorClicked.
    void AddWhiteColor();
    void SlimeTypeClicked();
    // Quest: 100 pieces on the slime, then the quest controller. Making: the making controller,
    // then 70 pieces. `PrefabTexture` is not needed here.
    void SlimeDecorationClicked(int nIndex, const std::string& PrefabName,
                                std::shared_ptr<Texture> PrefabTexture);
    // Makes the texture the main texture of the slime's renderer material.
    void ChangeSlimeTexture(std::shared_ptr<Texture> SlimeTextureTochange);

  private:
    // The palettes, filled when the holder is made (see SlimePalettes.h).
    std::array<std::string, 20> m_color = Strings(SlimePalettes::kMain);
    std::array<std::string, 7> CreateSlimeColors = Strings(SlimePalettes::kCreateSlime);
    std::array<std::string, 14> m_paintColors = Strings(SlimePalettes::kPaint);
    std::array<std::string, 8> m_rainbowColors = Strings(SlimePalettes::kRainbow);

    template <size_t N>
    static std::array<std::string, N> Strings(const std::array<const char*, N>& codes) {
        std::array<std::string, N> out;
        for (size_t i = 0; i < N; ++i) out[i] = codes[i];
        return out;
    }
    template <size_t N>
    void SetTouchColorFrom(const std::array<std::string, N>& palette, int nIndex);
    void SetTouchColor(Color c);
    void DispatchMakingColor();
};
