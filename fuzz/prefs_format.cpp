// The store's document format: any bytes decode or are refused without a fault, and whatever
// decodes is saved and read back as the same store (after one pass, which replaces text that is
// not UTF-8).

#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"

namespace {
PrefMap RoundTrip(const PrefMap& values) {
    std::string error;
    auto again = PrefsFormat::Decode(PrefsFormat::Encode(values), error);
    FuzzSupport::Expect(again.has_value(), "an encoded store decodes");
    FuzzSupport::Expect(again->skipped == 0, "an encoded store decodes with nothing skipped");
    return again->values;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSupport::QuietLog();
    std::string error;
    auto decoded = PrefsFormat::Decode(std::string_view(reinterpret_cast<const char*>(data), size), error);
    if (!decoded) {
        FuzzSupport::Expect(!error.empty(), "a refused document says why");
        return 0;
    }
    PrefMap once = RoundTrip(decoded->values);
    FuzzSupport::Expect(once.size() <= decoded->values.size(), "saving adds no keys");
    FuzzSupport::Expect(RoundTrip(once) == once, "a saved store reads back unchanged");
    return 0;
}
