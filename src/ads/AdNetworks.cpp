#include "ads/AdNetworks.h"

#include "ads/OfflineAdNetwork.h"

namespace {

std::unique_ptr<AdClient>& Slot(int which) {
    static std::unique_ptr<AdClient> slots[2];
    if (!slots[which]) slots[which] = std::make_unique<OfflineAdNetwork>();
    return slots[which];
}

}  // namespace

AdClient& AdNetworks::Outside() {
    return *Slot(0);
}
AdClient& AdNetworks::Second() {
    return *Slot(1);
}
void AdNetworks::SetOutside(std::unique_ptr<AdClient> client) {
    Slot(0) = std::move(client);
}
void AdNetworks::SetSecond(std::unique_ptr<AdClient> client) {
    Slot(1) = std::move(client);
}
