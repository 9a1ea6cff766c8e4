/*
 * Keeps one process-wide set of live textures behind a mutex and walks it to add up CPU pixels or
 * give them back.
 */
#include "platform/render/PictureMemory.h"

#include <mutex>
#include <unordered_set>

#include "platform/render/Texture.h"

namespace {
// Pictures may be made on worker threads (outside images, captures being encoded).
struct Registry {
    std::mutex lock;
    std::unordered_set<Texture*> live;
};

Registry& R() {
    static Registry* r = new Registry;  // never destroyed: textures may outlive static teardown
    return *r;
}
}  // namespace

void PictureMemory::Enter(Texture* texture) {
    std::lock_guard<std::mutex> guard(R().lock);
    R().live.insert(texture);
}

void PictureMemory::Leave(Texture* texture) {
    std::lock_guard<std::mutex> guard(R().lock);
    R().live.erase(texture);
}

// The lock is held across ForgetPixels, and std::mutex is not recursive, so nothing that call runs
// may create or destroy a Texture.
size_t PictureMemory::ForgetPixelsNotDrawnSince(long long frame) {
    std::lock_guard<std::mutex> guard(R().lock);
    size_t freed = 0;
    for (Texture* t : R().live) {
        // A picture drawn exactly at `frame` is left alone: with `frame` 440, one last drawn at
        // 440 is skipped and one at 439 is asked to let go.
        if (t->lastDrawnFrame >= frame) continue;
        // Read before ForgetPixels runs, since the size afterwards would no longer show what was
        // released.
        const size_t held = t->heldBytes();
        if (t->ForgetPixels()) freed += held;
    }
    return freed;
}

PictureMemory::Held PictureMemory::Now() {
    std::lock_guard<std::mutex> guard(R().lock);
    Held held;
    for (const Texture* t : R().live) {
        ++held.pictures;
        if (!t->decoded()) continue;
        ++held.decoded;
        held.bytes += t->heldBytes();
    }
    return held;
}
