#pragma once
// The way nearly every menu and mode leaves its scene: with its loading screen already up, wait
// 8 s, remove the big banner, wait 2 s more, then let the caller pick and load the destination.
// One piece of code for all of them, so the timings cannot drift apart.

#include <functional>

#include "ads/BigBannerCalling.h"
#include "platform/core/Coroutine.h"
#include "platform/core/Ref.h"

namespace LoadingTransition {

inline constexpr float kBeforeBannerSeconds = 8.f;
inline constexpr float kAfterBannerSeconds = 2.f;

// Run it with the caller's StartCoroutine. `finish` clears the caller's flags and loads the scene.
// A missing banner caller is skipped: the scene still leaves.
Coroutine Run(Ref<BigBannerCalling> bb, std::function<void()> finish);

}  // namespace LoadingTransition
