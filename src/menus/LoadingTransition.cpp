/*
 * Runs the timed exit as a coroutine: a wait, the banner's removal, a second wait, then the
 * caller's callback. Both parameters are taken by value, so they live in the coroutine across the
 * waits.
 */
#include "menus/LoadingTransition.h"

namespace LoadingTransition {

Coroutine Run(Ref<BigBannerCalling> bb, std::function<void()> finish) {
    co_await WaitForSeconds(kBeforeBannerSeconds);
    // Tested after the wait, because the banner caller may have gone in those eight seconds.
    if (bb) bb->hide();
    co_await WaitForSeconds(kAfterBannerSeconds);
    if (finish) finish();
}

}  // namespace LoadingTransition
