/*
 * Parses an HTML colour code into a Color, falling back to Color::clear() after a warning.
 */
#include "state/ColorCode.h"

#include "platform/core/Log.h"

Color ColorFromCode(const std::string& code) {
    Color c;
    if (TryParseHtmlString(code, c)) return c;
    Log::WarnOnce("colour code " + code,
                  "colour code \"" + code + "\" does not parse; using transparent black");
    return Color::clear();
}
