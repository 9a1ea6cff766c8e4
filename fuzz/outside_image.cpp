// The outside-picture loader's first gate, on any bytes: the signature, the declared size and the
// caps are read without a fault, and a picture let through has a known format and a size the
// decoder may allocate. The EXIF orientation read (done beside the decoder) gets the same bytes.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzSupport.h"
#include "platform/device/ExifOrientation.h"
#include "platform/device/OutsideImage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSupport::QuietLog();
    const std::vector<uint8_t> bytes(data, data + size);
    std::string why;
    const OutsideImageHeader header = OutsideImage::CheckBeforeDecoding(bytes, why);
    if (header.format == OutsideImageFormat::Unknown) {
        FuzzSupport::Expect(!why.empty(), "a refused picture says why");
    } else {
        FuzzSupport::Expect(header.width > 0 && header.height > 0, "a picture let through has a size");
        FuzzSupport::Expect(header.width <= OutsideImage::kMaxSide &&
                                header.height <= OutsideImage::kMaxSide &&
                                header.width * header.height <= OutsideImage::kMaxPixels,
                            "a picture let through is within the caps");
    }
    const int orientation = ExifOrientation::Read(bytes);
    FuzzSupport::Expect(orientation >= 1 && orientation <= 8, "the orientation is one of the eight");
    return 0;
}
