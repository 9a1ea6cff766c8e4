#include "ads/AdNetworks.h"

#include "ads/OfflineAdNetwork.h"

namespace {

std::unique_ptr<AdClient>& Slot(int which) {
    static std::unique_ptr<AdClient> slots[2];
    if (!slots[which]) slots[which] = std::make_unique<OfflineAdNetwork>();
    return slots[which];
}

// A client put in while the game runs hears back to the same services as the one it replaces.
void Replace(int which, std::unique_ptr<AdClient> client) {
    if (client && Slot(which)) client->SetEvents(Slot(which)->Events());
    Slot(which) = std::move(client);
}

}  // namespace

AdClient& AdNetworks::Outside() {
    return *Slot(0);
}
AdClient& AdNetworks::Second() {
    return *Slot(1);
}
void AdNetworks::SetOutside(std::unique_ptr<AdClient> client) {
    Replace(0, std::move(client));
}
void AdNetworks::SetSecond(std::unique_ptr<AdClient> client) {
    Replace(1, std::move(client));
}
