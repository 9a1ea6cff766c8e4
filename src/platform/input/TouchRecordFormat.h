#pragma once
// The text form of recorded touches, one event per line:
//
//     <frame> <finger> <began|moved|ended|canceled> <x> <y>
//
// frame counts from the start of the recording, x and y are reference pixels (750 x 1334, origin
// bottom-left). A line "end <frames>" closes a recording that ran <frames> frames; blank lines and
// lines starting with '#' are comments.

#include <optional>
#include <string>

#include "platform/input/Touch.h"

struct RecordedTouch {
    long long frame = 0;
    TouchEvent event;  // position in screen pixels
};

namespace TouchRecordFormat {
std::string Header();
std::string FormatEvent(long long frame, const TouchEvent& e);
std::string FormatEnd(long long frames);

struct Line {
    enum class Kind { Blank, Event, End, Bad } kind = Kind::Blank;
    RecordedTouch touch;   // Kind::Event
    long long frames = 0;  // Kind::End
    std::string error;     // Kind::Bad: what is wrong with it
};
Line Parse(const std::string& text);
}  // namespace TouchRecordFormat
