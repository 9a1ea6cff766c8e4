#pragma once
// The on-disk form of the preference store: one JSON object
//   {"version":1,"ints":{"Coins":300},"strings":{"Music":"MusicOn"},"floats":{"Volume":0.5}}
// Each value keeps its own type. Decoding is forgiving inside a good document (a value of the
// wrong JSON type is skipped on its own) and strict about the document itself (not JSON, or not
// an object, is a broken file).

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

using PrefValue = std::variant<int, float, std::string>;
using PrefMap = std::map<std::string, PrefValue>;

class PrefsFormat {
  public:
    static constexpr int kVersion = 1;

    struct Decoded {
        PrefMap values;
        std::size_t skipped = 0;  // entries dropped for their type or range
    };

    // Always succeeds; text that is not valid UTF-8 is written with replacement characters.
    static std::string Encode(const PrefMap& values);
    // Null when the text is not a JSON object; `error` then says why.
    static std::optional<Decoded> Decode(std::string_view text, std::string& error);
};
