/*
 * Writes the preset list as JSON and reads it back at two levels of strictness. FromJson needs the
 * whole text to parse, then judges each element by itself and counts the ones it drops. Salvage is
 * for text that does not parse: it cuts out the objects one by one and keeps those that read. Both
 * pass their elements through ReadElement, so a preset is accepted by the same rules either way.
 */
#include "slime/SlimeInfo.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

// A float as the shortest decimal that reads back as the same float (0.95, not 0.949999988...).
double Tidy(float f) {
    // Widening 0.95f straight to double would store its float error. Printing the float in its
    // shortest form gives "0.95", and reading that as a double gives a value that is also written
    // as 0.95. One byte is kept back for the terminator.
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf - 1, f);
    if (ec != std::errc()) return f;
    *end = '\0';
    return std::strtod(buf, nullptr);
}

Json ElementJson(const SlimeInfo& s) {
    // The ordered JSON type keeps keys in the order they are added, so these lines fix the stored
    // order.
    Json j = Json::object();
    j["m_nTexture"] = s.m_nTexture;
    j["m_fRestDistanceScalar"] = Tidy(s.m_fRestDistanceScalar);
    j["m_fVelocityDamping"] = Tidy(s.m_fVelocityDamping);
    j["m_fDelay"] = Tidy(s.m_fDelay);
    j["m_strMaterial"] = s.m_strMaterial;
    j["m_strColor"] = s.m_strColor;
    j["m_nEffect"] = s.m_nEffect;
    j["m_strSound"] = s.m_strSound;
    j["m_strThumb"] = s.m_strThumb;
    return j;
}

bool ReadInt(const Json& j, const char* key, int& out) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number()) return false;
    const double d = it->get<double>();
    // A whole number written as 3.0 passes and 3.5 fails. The range is checked before the cast,
    // since converting a double that does not fit an int is undefined.
    if (d != std::floor(d) || d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max())
        return false;
    out = static_cast<int>(d);
    return true;
}

bool ReadFloat(const Json& j, const char* key, float& out) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number()) return false;
    const double d = it->get<double>();
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(d);
    return true;
}

bool ReadString(const Json& j, const char* key, std::string& out) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

// Every field must be there with its type: a half-read preset would play as something else.
std::optional<SlimeInfo> ReadElement(const Json& j) {
    SlimeInfo s;
    if (!j.is_object()) return std::nullopt;
    const bool ok = ReadInt(j, "m_nTexture", s.m_nTexture) &&
                    ReadFloat(j, "m_fRestDistanceScalar", s.m_fRestDistanceScalar) &&
                    ReadFloat(j, "m_fVelocityDamping", s.m_fVelocityDamping) &&
                    ReadFloat(j, "m_fDelay", s.m_fDelay) && ReadString(j, "m_strMaterial", s.m_strMaterial) &&
                    ReadString(j, "m_strColor", s.m_strColor) && ReadInt(j, "m_nEffect", s.m_nEffect) &&
                    ReadString(j, "m_strSound", s.m_strSound) && ReadString(j, "m_strThumb", s.m_strThumb);
    return ok ? std::optional<SlimeInfo>(s) : std::nullopt;
}

std::optional<SlimeInfo> ParseElement(const std::string& text) {
    // The false turns exceptions off: bad text comes back as a discarded value.
    Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded()) return std::nullopt;
    return ReadElement(j);
}

}  // namespace

std::string SlimeInfoList::ToJson() const {
    Json list = Json::array();
    for (const SlimeInfo& s : m_slimeList) list.push_back(ElementJson(s));
    Json root = Json::object();
    root["m_slimeList"] = std::move(list);
    return root.dump();
}

SlimeInfoList::Reading SlimeInfoList::FromJson(const std::string& text) {
    Reading r;
    Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return r;
    // From here on the text counts as readable, so a missing or null member gives an empty list
    // with nothing dropped.
    r.list.emplace();
    auto it = root.find("m_slimeList");
    if (it == root.end() || it->is_null()) return r;
    if (!it->is_array()) {
        // A member of the wrong type counts as one loss, so intact() is false although a list is
        // present.
        r.dropped = 1;
        return r;
    }
    for (const Json& e : *it) {
        if (auto s = ReadElement(e))
            r.list->m_slimeList.push_back(*s);
        else
            ++r.dropped;
    }
    return r;
}

std::vector<SlimeInfo> SlimeInfoList::Salvage(const std::string& text) {
    std::vector<SlimeInfo> found;
    const auto key = text.find("\"m_slimeList\"");
    if (key == std::string::npos) return found;
    const auto open = text.find('[', key);
    if (open == std::string::npos) return found;
    // Depth counts open braces outside strings; braces and brackets inside a string are skipped,
    // and an escaped quote does not end it. From [{A},{B cut off there, A is returned and B, never
    // closed, is left out.
    int depth = 0;
    bool inString = false, escaped = false;
    std::size_t start = 0;
    for (std::size_t i = open + 1; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') inString = true;
        // Only the outermost brace sets the start, so a nested object stays part of its element.
        if (c == '{' && depth++ == 0) start = i;
        if (c == '}' && depth > 0 && --depth == 0)
            if (auto s = ParseElement(text.substr(start, i - start + 1))) found.push_back(*s);
        // A closing bracket inside an object belongs to that object; only one at depth 0 ends the
        // list.
        if (c == ']' && depth == 0) break;
    }
    return found;
}
