/*
 * Turns touches into lines of text and back. Positions pass through ReferencePixels both ways, so
 * the text holds reference pixels while a TouchEvent holds screen pixels. Parse splits a line at
 * whitespace, lets the first token decide the kind and checks each field before it fills a Line.
 * Malformed text comes back as a Bad line with a message, which leaves the caller to decide
 * whether to go on.
 */
#include "platform/input/TouchRecordFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <vector>

#include "platform/core/Screen.h"
#include "platform/input/ReferencePixels.h"

namespace {
constexpr long long kMaxFrame = 1'000'000'000;
constexpr int kMaxFinger = 1000;
constexpr double kMaxCoordinate = 1e6;

// Runs of whitespace count as one separator and a trailing carriage return is dropped with them,
// so no token is ever empty.
std::vector<std::string> Split(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string t; in >> t;) out.push_back(t);
    return out;
}

// The end pointer must reach the end of the token: "12" gives 12, while "12x" stops at the x and
// is refused.
bool ParseInt(const std::string& t, long long& out) {
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
    return ec == std::errc{} && p == t.data() + t.size();
}

bool ParseCoordinate(const std::string& t, double& out) {
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
    // from_chars also accepts "inf" and "nan", hence the finite check; a magnitude of exactly 1e6
    // still passes.
    return ec == std::errc{} && p == t.data() + t.size() && std::isfinite(out) &&
           std::fabs(out) <= kMaxCoordinate;
}

bool ParsePhase(const std::string& t, TouchPhase& out) {
    for (TouchPhase p : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended, TouchPhase::Canceled})
        if (t == TouchPhaseName(p)) {
            out = p;
            return true;
        }
    return false;
}

TouchRecordFormat::Line Bad(std::string why) {
    TouchRecordFormat::Line l;
    l.kind = TouchRecordFormat::Line::Kind::Bad;
    l.error = std::move(why);
    return l;
}

TouchRecordFormat::Line ParseEnd(const std::vector<std::string>& f) {
    long long frames = 0;
    // Zero is a valid count: "end 0" closes a recording that covered no frames.
    if (f.size() != 2 || !ParseInt(f[1], frames) || frames < 0 || frames > kMaxFrame)
        return Bad("'end' takes one frame count");
    TouchRecordFormat::Line l;
    l.kind = TouchRecordFormat::Line::Kind::End;
    l.frames = frames;
    return l;
}
}  // namespace

std::string TouchRecordFormat::Header() {
    return "# gloop touches: frame finger phase x y (reference pixels 750x1334, origin bottom-left); "
           "screen " +
           std::to_string(Screen::width) + "x" + std::to_string(Screen::height);
}

std::string TouchRecordFormat::FormatEvent(long long frame, const TouchEvent& e) {
    ReferencePixels::Point r = ReferencePixels::FromScreen(e.position);
    char buf[160];
    std::snprintf(buf, sizeof buf, "%lld %d %s %.9g %.9g", frame, e.finger, TouchPhaseName(e.phase), r.x,
                  r.y);
    return buf;
}

std::string TouchRecordFormat::FormatEnd(long long frames) {
    return "end " + std::to_string(frames);
}

TouchRecordFormat::Line TouchRecordFormat::Parse(const std::string& text) {
    std::vector<std::string> f = Split(text);
    if (f.empty() || f[0][0] == '#') return {};
    // Comes before the field count check, because an end line has two fields and not five.
    if (f[0] == "end") return ParseEnd(f);
    if (f.size() != 5) return Bad("expected 'frame finger phase x y'");
    Line l;
    l.kind = Line::Kind::Event;
    long long finger = 0;
    double x = 0, y = 0;
    if (!ParseInt(f[0], l.touch.frame) || l.touch.frame < 0 || l.touch.frame > kMaxFrame)
        return Bad("bad frame number '" + f[0] + "'");
    if (!ParseInt(f[1], finger) || finger < 0 || finger > kMaxFinger) return Bad("bad finger '" + f[1] + "'");
    if (!ParsePhase(f[2], l.touch.event.phase)) return Bad("unknown phase '" + f[2] + "'");
    if (!ParseCoordinate(f[3], x) || !ParseCoordinate(f[4], y)) return Bad("bad position");
    // The range check above limits finger to 0 through 1000, so the narrowing to int loses
    // nothing.
    l.touch.event.finger = static_cast<int>(finger);
    l.touch.event.position = ReferencePixels::ToScreen(ReferencePixels::Point{x, y});
    return l;
}
