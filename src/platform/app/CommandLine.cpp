/*
 * Turns the argument list into a CommandLine in one left-to-right pass. An option either sets a
 * flag or takes the argument after it, and a problem is put in error, which ends the pass. Options
 * read before that keep their values, so a caller has to look at error first.
 */
#include "platform/app/CommandLine.h"

#include <charconv>

const char* CommandLine::Usage() {
    return "usage: gloop [--headless [--size WxH]] [--scene NAME] [--frames N] [--screenshot FILE]\n"
           "             [--record FILE | --replay FILE] [--autopilot DIR] [--prefs FILE] [--photo FILE]\n"
           "             [--ads offline|house|test|outside=NAME,second=NAME] [--promo HTTPS_URL] "
           "[--verbose]\n";
}

namespace {
// "750x1334": both sides whole numbers from 16 to 8192.
bool ParseSize(const std::string& text, int& w, int& h) {
    auto x = text.find('x');
    if (x == std::string::npos) return false;
    int a = 0, b = 0;
    auto r1 = std::from_chars(text.data(), text.data() + x, a);
    auto r2 = std::from_chars(text.data() + x + 1, text.data() + text.size(), b);
    // from_chars stops at the first character it cannot use without reporting an error, so the end
    // pointers are checked too: 750x1334px yields 1334 but stops at the p and is refused.
    if (r1.ec != std::errc{} || r1.ptr != text.data() + x || r2.ec != std::errc{} ||
        r2.ptr != text.data() + text.size())
        return false;
    if (a < 16 || b < 16 || a > 8192 || b > 8192) return false;
    // Written only after both sides pass, so a refused size leaves the caller's values alone.
    w = a;
    h = b;
    return true;
}
}  // namespace

CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
    CommandLine c;
    auto value = [&](size_t& i, std::string& out) {
        if (i + 1 >= args.size()) {
            c.error = args[i] + " needs a value";
            return;
        }
        // Moving i onto the value keeps the loop from reading it as an option; it is taken as is,
        // even if it starts with dashes.
        out = args[++i];
    };
    for (size_t i = 0; i < args.size() && c.error.empty(); ++i) {
        const std::string& a = args[i];
        if (a == "--headless")
            c.headless = true;
        else if (a == "--verbose")
            c.verbose = true;
        else if (a == "--help" || a == "-h")
            c.help = true;
        else if (a == "--scene")
            value(i, c.scene);
        else if (a == "--screenshot")
            value(i, c.screenshot);
        else if (a == "--record")
            value(i, c.record);
        else if (a == "--replay")
            value(i, c.replay);
        else if (a == "--autopilot")
            value(i, c.autopilot);
        else if (a == "--prefs")
            value(i, c.prefs);
        else if (a == "--photo")
            value(i, c.photo);
        else if (a == "--ads")
            value(i, c.ads);
        else if (a == "--promo")
            value(i, c.promo);
        else if (a == "--size") {
            std::string v;
            value(i, v);
            if (c.error.empty() && !ParseSize(v, c.width, c.height))
                c.error = "--size takes WIDTHxHEIGHT, e.g. 750x1334";
        } else if (a == "--frames") {
            std::string n;
            value(i, n);
            long long v = 0;
            auto [p, ec] = std::from_chars(n.data(), n.data() + n.size(), v);
            // Zero is accepted, and Step then returns false before the first frame; a number too
            // big for long long sets ec and is refused.
            if (ec != std::errc{} || p != n.data() + n.size() || v < 0)
                c.error = "--frames takes a whole number";
            else
                c.frames = v;
        } else
            c.error = "unknown option " + a;
    }
    return c;
}
