#pragma once
// Game-wide tables of the slime screens and the simulator's preset list. The list lives in the
// preference store under "slime_list" (see SlimeInfo.h for its form); loading it also counts the
// visits that decide when the game asks for a rating.
//
// A stored list that no longer reads never empties the simulator: the text is kept aside under
// "slime_list_broken" and logged, the player's own presets that still read stay first, the
// built-in presets follow, and the mended list is saved.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "slime/SlimeInfo.h"

struct Global {
    static constexpr int kPresetCount = 23;
    static inline const std::string kBrokenListKey = "slime_list_broken";

    // Seconds the simulator's splash stays up.
    static constexpr float SPLASH_TIME = 2.f;
    // The tints that placed decorations take in turn ("#RRGGBBAA": blue, olive, wine red at ~35 %).
    static inline const std::array<std::string, 3> COLOR_EFFECT = {"#1E92E55A", "#898A5E5A", "#8910575A"};
    // Consistency type of each built-in preset: 0 soft and lively, 1 calm, 2 firm and still at once.
    static constexpr std::array<int, kPresetCount> m_consitencyType = {1, 1, 1, 2, 0, 2, 2, 1, 1, 0, 1, 0,
                                                                       2, 1, 1, 1, 1, 2, 2, 1, 1, 1, 2};
    // By consistency type: spring rest scalar, velocity retention, settling seconds.
    static constexpr std::array<float, 3> m_RestDistanceScalar = {0.95f, 0.95f, 0.55f};
    static constexpr std::array<float, 3> m_VelocityDamping = {0.8f, 0.05f, 0.1f};
    static constexpr std::array<float, 3> m_fDelays = {10.f, 10.f, 0.f};

    // The preset list; none until loadData.
    static inline std::optional<SlimeInfoList> m_slimeData;

    // Counts the visit, reads the stored list, and fills an empty one with the built-in presets.
    static void loadData();
    // Stores the list (nothing to store before a load).
    static void saveData();
    // Every fifth visit, starting with the fourth.
    static bool canRate();
    static void increaseRate();

    // Built-in preset i (0..22), as a fresh list holds it.
    static SlimeInfo BuiltInPreset(int i);
    static std::vector<SlimeInfo> BuiltInPresets();
    // A preset with the feel of consistency type t (0..2, clamped).
    static void ApplyConsistency(SlimeInfo& info, int t);
    // Forgets the loaded list, as a fresh program has it.
    static void ResetStatics() { m_slimeData.reset(); }

  private:
    static void Mend(const std::string& text, const SlimeInfoList::Reading& reading);
};
