#pragma once
// Reads the drawn frame into an opaque RGB texture. Call it from an end-of-frame coroutine
// (co_await WaitForEndOfFrame()): the frame is complete then and not yet shown.

#include <memory>

#include "platform/render/Texture.h"

class ScreenCapture {
  public:
    // The current frame, every pixel opaque; a black screen-sized texture when nothing draws.
    static std::shared_ptr<Texture> Capture();
};
