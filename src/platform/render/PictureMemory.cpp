#include "platform/render/PictureMemory.h"

#include <mutex>
#include <unordered_set>

#include "platform/render/Texture.h"

namespace {
// Pictures may be made on worker threads (outside images, captures being encoded).
struct Registry {
    std::mutex lock;
    std::unordered_set<const Texture*> live;
};

Registry& R() {
    static Registry* r = new Registry;  // never destroyed: textures may outlive static teardown
    return *r;
}
}  // namespace

void PictureMemory::Enter(const Texture* texture) {
    std::lock_guard<std::mutex> guard(R().lock);
    R().live.insert(texture);
}

void PictureMemory::Leave(const Texture* texture) {
    std::lock_guard<std::mutex> guard(R().lock);
    R().live.erase(texture);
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
