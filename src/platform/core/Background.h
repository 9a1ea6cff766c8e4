#pragma once
// Work that need not hold up the frame: on a worker thread where there are threads, and where there
// are none (the web build) when its result is first asked for. The result is collected on the thread
// that asked, with the future's get(); dropping the future waits for the work to end.

#include <future>
#include <utility>

namespace Background {

template <class Work>
auto Start(Work&& work) {
#ifdef __EMSCRIPTEN__
    return std::async(std::launch::deferred, std::forward<Work>(work));
#else
    return std::async(std::launch::async, std::forward<Work>(work));
#endif
}

}  // namespace Background
