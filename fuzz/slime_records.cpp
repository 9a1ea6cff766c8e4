// The created-slime reader over any store: whatever "MakeLevel" and the records hold (ints at
// either end of the range, records missing, names that match nothing or match twice), reading
// ends, without a fault, with the hub's lists in step and at most the newest records.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "making/myDatBase.h"
#include "platform/render/Texture.h"
#include "state/PrefKeys.h"

namespace {
std::shared_ptr<Texture> Named(const char* name) {
    auto t = std::make_shared<Texture>(1, 1);
    t->name = name;
    return t;
}

// Names the catalogues know, so that records can match (one colour is listed twice).
const char* const kNames[] = {"Pink", "Blue", "Star", "None", ""};

std::string PickName(FuzzedDataProvider& input) {
    if (input.ConsumeBool()) return input.ConsumeRandomLengthString(16);
    return kNames[input.ConsumeIntegralInRange<size_t>(0, std::size(kNames) - 1)];
}

void StoreRecords(FuzzedDataProvider& input) {
    if (input.ConsumeBool()) PlayerPrefs::SetInt(PrefKeys::MakeLevel, input.ConsumeIntegral<int>());
    const int records = input.ConsumeIntegralInRange(0, 6);
    for (int r = 0; r < records; ++r) {
        const int n =
            input.ConsumeBool() ? input.ConsumeIntegralInRange(-2, 4) : input.ConsumeIntegral<int>();
        PlayerPrefs::SetString(PrefKeys::TextureID(n), PickName(input));
        PlayerPrefs::SetString(PrefKeys::DecorationID(n), PickName(input));
        if (input.ConsumeBool()) PlayerPrefs::SetString(PrefKeys::DecorationPrefabName(n), PickName(input));
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSupport::QuietLog();
    FuzzedDataProvider input(data, size);
    const std::string chosen = input.ConsumeRandomLengthString(64);
    const std::string document = input.ConsumeRandomLengthString();
    FuzzSupport::OpenStoreFrom(document);
    FuzzedDataProvider records(reinterpret_cast<const uint8_t*>(chosen.data()), chosen.size());
    StoreRecords(records);

    myDatBase reader;
    reader.allSlimeTextue = {Named("Pink"), Named("Blue"), nullptr, Named("Blue")};
    reader.allDexorationTexture = {Named("Star"), Named("None")};
    reader.ReadRecords();

    const size_t listed = reader.CreatedSlimeIDs.size();
    FuzzSupport::Expect(reader.CreatedallSlimeTextue.size() == listed &&
                            reader.CreatedDecorationIDs.size() == listed &&
                            reader.CreatedDecorationTextues.size() == listed &&
                            reader.CreatedDecoration_PrefabNameID.size() == listed,
                        "the created-slime lists stay in step");
    FuzzSupport::Expect(listed <= 2 * size_t(myDatBase::kMaxRecords),
                        "at most the newest records are listed");
    for (const auto& t : reader.CreatedallSlimeTextue)
        FuzzSupport::Expect(t != nullptr, "listed slimes have a colour");
    PlayerPrefs::Close();
    return 0;
}
