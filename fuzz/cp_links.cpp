// The cross-promotion link list from any text: reading ends without a fault (a field of the wrong
// kind, a list that is not one), and every link it gives back carries only strings it was given.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "ads/cpManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSupport::QuietLog();
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const cpManager::Links& link : cpManager::ParseLinkList(text, "fuzz")) {
        FuzzSupport::Expect(link.CpTexture == nullptr && !link.failed,
                            "a read link has not been fetched yet");
        FuzzSupport::Expect(link.Link.size() <= size, "a link's address comes from the text");
    }
    return 0;
}
