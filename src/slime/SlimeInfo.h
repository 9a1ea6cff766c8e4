#pragma once
// One preset slime of the simulator and the list of them, with their stored form: the list is one
// JSON object {"m_slimeList": [...]}, each element an object with the nine fields below by name and
// in this order. Reading is forgiving: an element that cannot be read is dropped and counted, so
// one bad entry never costs the player the others.

#include <optional>
#include <string>
#include <vector>

struct SlimeInfo {
    int m_nTexture = 0;                   // "Textures/" + the number in decimal
    float m_fRestDistanceScalar = 0.95f;  // grid rest scalar
    float m_fVelocityDamping = 0.05f;     // grid velocity retention
    float m_fDelay = 10.f;                // settling time after the finger lifts, seconds
    std::string m_strMaterial = "food";
    std::string m_strColor = "#FFFFFF00";  // touch colour; alpha 00 marks a preset without colour
    int m_nEffect = -1;                    // decoration effect number, -1 for none
    std::string m_strSound = "slime";
    std::string m_strThumb = "food0";  // list thumbnail sprite

    bool operator==(const SlimeInfo&) const = default;
};

struct SlimeListReading;

struct SlimeInfoList {
    using Reading = SlimeListReading;
    std::vector<SlimeInfo> m_slimeList;

    std::string ToJson() const;
    // A missing "m_slimeList" member reads as an empty list.
    static Reading FromJson(const std::string& text);
    // The elements that still read inside a text that is no JSON (cut off, mangled in the middle):
    // every balanced {...} inside the list's brackets that parses as a preset.
    static std::vector<SlimeInfo> Salvage(const std::string& text);
};

// How a stored text read.
struct SlimeListReading {
    std::optional<SlimeInfoList> list;  // empty when the text is no JSON object at all
    int dropped = 0;                    // elements (or a list member) that could not be read
    bool intact() const { return list && dropped == 0; }
};
