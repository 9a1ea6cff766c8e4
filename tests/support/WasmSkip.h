#pragma once
// Cases that need what a WebAssembly build under node does not have (child processes, pipes, a
// sound device) skip themselves there with their reason; everywhere else the line does nothing.
//   SKIP_IN_WASM("it kills the game in a child process, and wasm has no processes");

#include <gtest/gtest.h>

#ifdef __EMSCRIPTEN__
#define SKIP_IN_WASM(reason) GTEST_SKIP() << (reason)
#else
#define SKIP_IN_WASM(reason) static_cast<void>(0)
#endif
