#include "platform/prefs/PrefsFormat.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

using nlohmann::json;

namespace {

const char* const kInts = "ints";
const char* const kStrings = "strings";
const char* const kFloats = "floats";

bool IsSection(const std::string& name) {
    return name == kInts || name == kStrings || name == kFloats;
}

std::optional<PrefValue> AsInt(const json& v) {
    if (v.is_number_integer() && !v.is_number_unsigned()) {
        auto n = v.get<json::number_integer_t>();
        if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max())
            return PrefValue(static_cast<int>(n));
    } else if (v.is_number_unsigned()) {
        auto n = v.get<json::number_unsigned_t>();
        if (n <= static_cast<json::number_unsigned_t>(std::numeric_limits<int>::max()))
            return PrefValue(static_cast<int>(n));
    }
    return std::nullopt;
}

std::optional<PrefValue> AsFloat(const json& v) {
    if (!v.is_number()) return std::nullopt;
    double d = v.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
    return PrefValue(static_cast<float>(d));
}

std::optional<PrefValue> AsString(const json& v) {
    if (!v.is_string()) return std::nullopt;
    return PrefValue(v.get<std::string>());
}

// Our documents are two levels deep. Anything nested deeper, and any array, is thrown away while
// parsing, so a hostile file cannot make us build a huge tree; the callback also counts the
// entries each section had, so the ones dropped along the way are reported as skipped.
struct ParseFilter {
    std::string section;
    std::size_t entriesSeen = 0;
    std::size_t arraySections = 0;

    bool operator()(int depth, json::parse_event_t event, json& parsed) {
        using E = json::parse_event_t;
        if (event == E::key && depth == 1) section = parsed.get<std::string>();
        if (event == E::key && depth == 2 && IsSection(section)) ++entriesSeen;
        if (event == E::array_start) {
            if (depth == 1 && IsSection(section)) ++arraySections;
            return false;
        }
        if (event == E::object_start && depth >= 2) return false;
        return true;
    }
};

}  // namespace

std::string PrefsFormat::Encode(const PrefMap& values) {
    json doc = {{"version", kVersion},
                {kInts, json::object()},
                {kStrings, json::object()},
                {kFloats, json::object()}};
    for (const auto& [key, value] : values) {
        if (auto* i = std::get_if<int>(&value))
            doc[kInts][key] = *i;
        else if (auto* f = std::get_if<float>(&value))
            doc[kFloats][key] = *f;
        else
            doc[kStrings][key] = std::get<std::string>(value);
    }
    try {
        return doc.dump();
    } catch (const json::type_error&) {
        // A key or value that is not UTF-8 must not stop the rest of the store from being saved.
        Log::Warn("prefs: some keys or texts are not valid UTF-8 and are saved with replacement characters");
        return doc.dump(-1, ' ', false, json::error_handler_t::replace);
    }
}

std::optional<PrefsFormat::Decoded> PrefsFormat::Decode(std::string_view text, std::string& error) {
    ParseFilter filter;
    json doc = json::parse(text.begin(), text.end(), std::ref(filter), false);
    if (doc.is_discarded()) {
        error = "not valid JSON";
        return std::nullopt;
    }
    if (!doc.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    Decoded out;
    std::size_t kept = 0;
    auto take = [&](const char* name, auto convert) {
        auto it = doc.find(name);
        if (it == doc.end() || !it->is_object()) return;
        for (auto& [key, v] : it->items()) {
            auto value = convert(v);
            // One key holds one type; should a file list it twice, the first section wins.
            if (value && out.values.emplace(key, std::move(*value)).second) ++kept;
        }
    };
    take(kInts, AsInt);
    take(kStrings, AsString);
    take(kFloats, AsFloat);
    out.skipped = (filter.entriesSeen > kept ? filter.entriesSeen - kept : 0) + filter.arraySections;
    for (const char* name : {kInts, kStrings, kFloats}) {
        auto it = doc.find(name);
        // A whole section of the wrong type (arrays were counted while parsing).
        if (it != doc.end() && !it->is_object() && !it->is_discarded()) ++out.skipped;
    }
    return out;
}
