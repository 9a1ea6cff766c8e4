// The ads: a break in the hub that ends with one of our house cards, closed once its close button
// shows; the ads lab, where a rewarded card counts down and grants "cash x2"; the cross-promotion
// tiles filled from a local HTTPS server (127.0.0.1 only) and one of them tapped.

#include <unistd.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "ads/AdNetworks.h"
#include "ads/HouseAdCard.h"
#include "ads/HouseAdNetwork.h"
#include "ads/NebuAds.h"
#include "ads/adsManager.h"
#include "ads/cpManager.h"
#include "dev/Autopilot.h"
#include "dev/LocalPromoServer.h"
#include "platform/core/Assets.h"
#include "platform/core/SceneManager.h"
#include "platform/device/Browser.h"

namespace {

std::unique_ptr<LocalPromoServer> server;

// The desktop's second network is the house one; a run configured otherwise gets it for this road.
void UseHouseCards() {
    if (dynamic_cast<HouseAdNetwork*>(&AdNetworks::Second())) return;
    AdNetworks::SetSecond(std::make_unique<HouseAdNetwork>());
    if (NebuAds::instance) NebuAds::instance->OnInitializationComplete();  // loads its placements
}

std::string FileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Three links on a local server: two of our modes, and one whose picture is broken (hidden).
void ServePromotions() {
    auto folder = std::filesystem::temp_directory_path() / ("gloop-promo-" + std::to_string(::getpid()));
    server = std::make_unique<LocalPromoServer>(folder);
    if (!server->Running() || !cpManager::instance) return;
    struct Promo {
        const char* name;
        const char* sprite;
        const char* text;
    };
    const Promo promos[] = {{"painter", "ModePainter", "Slime Painter"},
                            {"quest", "ModeQuest", "Slime Quest"},
                            {"guess", "ModeGuess", "Guess it!"}};
    cpManager& cp = *cpManager::instance;
    cp._links.clear();
    for (const Promo& p : promos) {
        server->Serve(std::string(p.name) + ".txt", p.text);
        std::string picture = FileBytes(Assets::Root() / "Sprites" / (std::string(p.sprite) + ".png"));
        if (std::string(p.name) == "guess") picture = "not a picture at all";  // this tile stays hidden
        server->Serve(std::string(p.name) + ".png", picture);
        cp._links.push_back({.name = p.name,
                             .TextUrl = server->Url(std::string(p.name) + ".txt"),
                             .ImageUrl = server->Url(std::string(p.name) + ".png"),
                             .Link = server->Url(std::string(p.name) + ".html")});
    }
    cp.limits.caFile = server->CertificateFile().string();
    cp.cacheFolder = folder / "cache";
    cp.StartFetching();
}

}  // namespace

Coroutine AdsRoad(Autopilot& pilot) {
    UseHouseCards();
    co_await WaitForSeconds(0.5f);
    adsManager::instance->showAds();  // as the hub's mode buttons start one
    co_await WaitForSeconds(1.f);
    co_await pilot.Shot("ads-break");
    co_await pilot.WaitForObject("HouseAdPanel", Autopilot::kStepSeconds);
    co_await WaitForSeconds(0.6f);
    co_await pilot.Shot("ads-house-card");
    co_await pilot.WaitForObject("HouseAdClose", Autopilot::kStepSeconds);
    co_await WaitForSeconds(0.4f);
    co_await pilot.Shot("ads-house-card-closable");
    co_await pilot.CloseHouseCard();

    ServePromotions();
    SceneManager::LoadScene("AdsLab");
    co_await pilot.WaitForScene("AdsLab", Autopilot::kStepSeconds);
    // The tiles come from the local promotion server through the HTTPS client's own thread.
    co_await pilot.WaitForOutsideObject("CrossPromo0Tile", 60.f);
    co_await WaitForSeconds(0.5f);
    co_await pilot.Shot("ads-lab");
    co_await pilot.Tap("WatchVideoButton");
    co_await WaitForSeconds(1.5f);
    co_await pilot.Shot("ads-reward-countdown");
    co_await pilot.WaitForObject("HouseAdCollect", Autopilot::kStepSeconds);
    co_await WaitForSeconds(0.4f);
    co_await pilot.Shot("ads-reward-ready");
    co_await pilot.Tap("HouseAdCollect");
    co_await WaitForSeconds(0.6f);
    co_await pilot.Shot("ads-cash-x2");
    co_await pilot.Tap("CrossPromo1Tile");
    if (Browser::opened.empty()) pilot.Fail("the promotion tile opened nothing");
    server.reset();
    co_await pilot.Tap("HomeButton");
    co_await pilot.WaitForScene("ModeSelection", Autopilot::kStepSeconds);
    co_await WaitForSeconds(1.f);
}
