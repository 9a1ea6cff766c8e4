#pragma once
// How the C library's allocator treats the game's big buffers (decoded pictures, sounds, frames).
//
// glibc serves a block over its mmap threshold from a mapping of its own, returned to the system when
// freed, but after the first such free it raises the threshold to that block's size (up to 32 MiB).
// From then on decoded pictures come from the main heap, and the ones freed when a scene is left
// stay resident as holes between live blocks: over a long play the process kept tens of MiB it no
// longer used. A fixed threshold keeps every big buffer in its own mapping.

class HeapSettings {
  public:
    // Blocks at or over this size get a mapping of their own.
    static constexpr int kOwnMappingBytes = 128 * 1024;
    // Applies the settings once, before the first picture is decoded; a no-op where the allocator
    // has no such knob (the browser build).
    static void KeepBigBlocksInTheirOwnMappings();
};
