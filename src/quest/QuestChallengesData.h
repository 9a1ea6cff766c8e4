#pragma once
// The quest's twenty levels and the run-wide statics that the quest map, the challenge scene, the
// level-end panel, the hub and classic play share. The holder is created with the first scene that
// contains one and then lives for the whole run; it also seeds the stored defaults on the very
// first launch of the game.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Coroutine.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/Texture.h"

class QuestChallengesData : public Component {
  public:
    static constexpr int kLevelCount = 20;

    // Level N has the value N; any other value matches no level.
    enum class QuestModeLevels : int {
        Level1 = 1,
        Level2,
        Level3,
        Level4,
        Level5,
        Level6,
        Level7,
        Level8,
        Level9,
        Level10,
        Level11,
        Level12,
        Level13,
        Level14,
        Level15,
        Level16,
        Level17,
        Level18,
        Level19,
        Level20
    };

    // One level of the catalogue.
    struct QuestLevel {
        std::string LevelNumber;  // the label the quest map shows
        std::string LevelName;
        std::shared_ptr<Texture> SlimeTexture;       // the target slime's look
        std::string Slime_ID;                        // the colour item that wins the level
        Color Slime_Color = Color::white();          // tint of the target slime, levels 11 to 20 only
        std::shared_ptr<Texture> DecorationTexture;  // only its presence on record 0 matters
        std::string Decoration_ID;                   // the decoration item that wins the level
    };

    // Level N at position N - 1.
    std::vector<QuestLevel> QuestLevelData;

    static inline Ref<QuestChallengesData> instance;
    // The level the game currently shows and plays.
    static inline int CurrentQuestlevelNumber = 1;
    // A copy of CurrentQuestlevelNumber taken right before each per-level choice.
    static inline QuestModeLevels CurrentQuestModeLevels = static_cast<QuestModeLevels>(0);
    // The run's vibration switch: written by the settings buttons, read by the touch controller.
    static inline bool SlimeVibration = false;

    // The first holder becomes the instance (seeding the first-launch defaults) and survives scene
    // loads; a later one removes its own object. Either way the current level is reloaded.
    void Awake() override;

    // CurrentQuestlevelNumber = the stored "SaveLevel" (0 when absent).
    static void SetQuestLevelStatus();
    // Continue after a level: the next level becomes current and is stored; on the last level the
    // stored value stays as it is. True when there was a next level.
    static bool AdvanceSaveLevel();
    // Copies the current level number into CurrentQuestModeLevels and returns it.
    static QuestModeLevels SelectCurrentLevel();
    // The record of `level` from the live holder, or nullptr for a level outside 1..20 (or no holder).
    static const QuestLevel* Record(int level);
    // Levels 11 to 20 show their target slime tinted with Slime_Color.
    static bool IsTinted(int level) { return level >= 11 && level <= kLevelCount; }
    // The decoration resource scattered over the target slime of `level` ("" outside 1..20).
    static std::string DecorationEffect(int level);

    // Two bursts of 34 short pulses, 0.4 s apart (for scene bindings).
    void StartVibration();

    // Every static back to its program-start value (a fresh run; tests).
    static void ResetStatics();

  private:
    static inline const char* isFirstTime = "Launched";
};
