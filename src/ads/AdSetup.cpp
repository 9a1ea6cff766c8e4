/*
 * Turns the config file and the command-line switch into a client name for each slot, then creates
 * those clients and hands them to AdNetworks. Configure runs the steps in order: built-in
 * defaults, file, switch, install. Names are checked against one short list before they reach a
 * slot, so a typo is reported instead of quietly becoming the offline network.
 */
#include "ads/AdSetup.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "ads/AdNetworks.h"
#include "ads/HouseAdNetwork.h"
#include "ads/OfflineAdNetwork.h"
#include "ads/ScriptedAdNetwork.h"
#include "platform/core/Assets.h"
#include "platform/core/Log.h"

#ifndef GLOOP_ADS
#define GLOOP_ADS 1
#endif

namespace {
// What `--ads test` and a "test" entry fill with: a second's wait, like a network on a good day.
constexpr float kTestAnswerSeconds = 1.f;

void TakeEntry(const nlohmann::json& doc, const char* key, std::string& slot,
               const std::filesystem::path& file) {
    if (!doc.contains(key)) return;
    // The contains check above has to come first: reading a missing key from a const json object
    // is undefined behaviour.
    const auto& value = doc[key];
    if (value.is_string() && AdSetup::IsClientName(value.get<std::string>()))
        slot = value.get<std::string>();
    else
        Log::Warn("ads: ", file.string(), ": \"", key, "\" is not one of offline, house, test; kept ", slot);
}
}  // namespace

std::filesystem::path AdSetup::ConfigFile() {
    return Assets::Root() / "config" / "ads.json";
}

bool AdSetup::IsClientName(const std::string& name) {
    return name == "offline" || name == "house" || name == "test";
}

AdSlots AdSetup::ReadConfig(const std::filesystem::path& file, AdSlots slots) {
    std::ifstream in(file);
    if (!in) return slots;
    // With exceptions turned off, broken JSON gives a discarded value, which is not an object and
    // so takes the warning path below.
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (!doc.is_object()) {
        Log::Warn("ads: ", file.string(), " is not a JSON object; the default ad clients are used");
        return slots;
    }
    TakeEntry(doc, "outside", slots.outside, file);
    TakeEntry(doc, "second", slots.second, file);
    return slots;
}

bool AdSetup::ApplySwitch(const std::string& value, AdSlots& slots, std::string& error) {
    if (IsClientName(value)) {
        slots.outside = slots.second = value;
        return true;
    }
    // Parts are written to a copy, so "outside=test,second=nope" fails without changing the
    // caller's slots.
    AdSlots result = slots;
    size_t start = 0;
    // For "outside=test,second=house" the comma is at 12, so the second part starts at 13 and,
    // having no comma after it, ends the loop. The <= lets a trailing comma yield an empty part,
    // which is rejected. A slot named twice keeps the last name.
    while (start <= value.size()) {
        size_t comma = value.find(',', start);
        std::string part =
            value.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        size_t eq = part.find('=');
        std::string slot = part.substr(0, eq), name = eq == std::string::npos ? "" : part.substr(eq + 1);
        if ((slot != "outside" && slot != "second") || !IsClientName(name)) {
            error = "--ads takes offline, house, test or outside=NAME,second=NAME (got '" + value + "')";
            return false;
        }
        (slot == "outside" ? result.outside : result.second) = name;
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    slots = result;
    return true;
}

std::unique_ptr<AdClient> AdSetup::MakeClient(const std::string& name) {
    if (name == "house") return std::make_unique<HouseAdNetwork>();
    if (name == "test")
        return std::make_unique<ScriptedAdNetwork>(ScriptedAdAnswers{.answerSeconds = kTestAnswerSeconds});
    return std::make_unique<OfflineAdNetwork>();
}

void AdSetup::Install(const AdSlots& slots) {
    // An ordinary if on the macro, so both branches are compiled in either build.
    if (!GLOOP_ADS) {
        AdNetworks::SetOutside(nullptr);
        AdNetworks::SetSecond(nullptr);
        return;
    }
    AdNetworks::SetOutside(MakeClient(slots.outside));
    AdNetworks::SetSecond(MakeClient(slots.second));
    Log::Debug("ads: outside network '", slots.outside, "', second network '", slots.second, "'");
}

bool AdSetup::Configure(const std::string& adsSwitch, std::string& error) {
    AdSlots slots = ReadConfig(ConfigFile(), {});
    // A bad switch returns before Install, leaving the clients already in place untouched. An
    // empty switch means the file's choice stands.
    if (!adsSwitch.empty() && !ApplySwitch(adsSwitch, slots, error)) return false;
    Install(slots);
    return true;
}
