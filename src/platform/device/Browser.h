#pragma once
// Opens a web address in the player's browser. Only plain https addresses to a named host are let
// through: the address goes to the system's opener (SDL_OpenURL, an argument list, never a shell),
// and anything that could be read as an option, a local file or a script is refused.

#include <string>
#include <vector>

class Browser {
  public:
    // True for "https://host[:port][/path...]" with a host of letters, digits, dots and dashes, and
    // nothing but visible ASCII after it (no spaces, control characters, quotes, backslashes, '@').
    static bool IsSafeUrl(const std::string& url);
    // Checks and opens; false (logged) when refused or the system cannot open it.
    static bool OpenURL(const std::string& url);

    // Off in tests and headless runs: checked addresses are only recorded.
    static inline bool launchEnabled = false;
    // Every address that passed the check, in order (tests read it).
    static inline std::vector<std::string> opened;
};
