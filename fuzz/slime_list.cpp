// The simulator's preset list ("slime_list") from any stored text: reading, salvaging and mending
// end without a fault, the list the simulator gets is never empty, and what is stored afterwards
// reads back intact as that same list.

#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "slime/Global.h"
#include "state/PrefKeys.h"

namespace {
// A list that reads intact is written and read back as the same list.
void CheckRoundTrip(const std::string& text) {
    SlimeInfoList::Reading reading = SlimeInfoList::FromJson(text);
    if (!reading.list) SlimeInfoList::Salvage(text);
    if (!reading.intact()) return;
    SlimeInfoList::Reading again = SlimeInfoList::FromJson(reading.list->ToJson());
    FuzzSupport::Expect(again.intact(), "a written list reads intact");
    FuzzSupport::Expect(again.list->m_slimeList == reading.list->m_slimeList,
                        "a written list reads back the same");
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSupport::QuietLog();
    const std::string text(reinterpret_cast<const char*>(data), size);
    CheckRoundTrip(text);

    PlayerPrefs::Close();
    PlayerPrefs::Open({});
    PlayerPrefs::SetString(PrefKeys::SlimeList, text);
    Global::ResetStatics();
    Global::loadData();
    FuzzSupport::Expect(Global::m_slimeData && !Global::m_slimeData->m_slimeList.empty(),
                        "the simulator always gets presets");
    SlimeInfoList::Reading stored = SlimeInfoList::FromJson(PlayerPrefs::GetString(PrefKeys::SlimeList));
    FuzzSupport::Expect(stored.intact() && stored.list->m_slimeList == Global::m_slimeData->m_slimeList,
                        "the stored list is the simulator's list");
    Global::ResetStatics();
    PlayerPrefs::Close();
    return 0;
}
