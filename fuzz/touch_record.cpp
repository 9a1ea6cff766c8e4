// The touch recording parser: every line of any text parses to blank, an event, an end or a bad
// line without a fault; an event written back in the recording format parses to the same event,
// and a whole text plays back with frames in order.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <sstream>

#include "FuzzSupport.h"
#include "platform/input/TouchRecordFormat.h"
#include "platform/input/TouchReplay.h"

namespace {
using Kind = TouchRecordFormat::Line::Kind;

bool Near(float a, float b) {
    return std::fabs(a - b) <= 1e-4f * std::fmax(1.f, std::fabs(a));
}

void CheckRewrite(const RecordedTouch& t) {
    auto again = TouchRecordFormat::Parse(TouchRecordFormat::FormatEvent(t.frame, t.event));
    FuzzSupport::Expect(again.kind == Kind::Event, "a written event parses");
    FuzzSupport::Expect(again.touch.frame == t.frame && again.touch.event.finger == t.event.finger &&
                            again.touch.event.phase == t.event.phase,
                        "a written event keeps its frame, finger and phase");
    FuzzSupport::Expect(Near(again.touch.event.position.x, t.event.position.x) &&
                            Near(again.touch.event.position.y, t.event.position.y),
                        "a written event keeps its position");
}

void CheckReplay(const std::string& text) {
    TouchReplay replay;
    replay.LoadText(text, "fuzz", 0);
    long long last = -1;
    for (const RecordedTouch& t : replay.events()) {
        FuzzSupport::Expect(t.frame >= last, "replayed frames never go back");
        last = t.frame;
    }
    // Each recorded frame asked for once, in order, hands out every event exactly once.
    size_t handedOut = 0;
    long long asked = -1;
    for (const RecordedTouch& t : replay.events())
        if (t.frame != asked) handedOut += replay.EventsFor(asked = t.frame).size();
    FuzzSupport::Expect(handedOut == replay.events().size(), "every recorded event is handed out once");
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSupport::QuietLog();
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        auto parsed = TouchRecordFormat::Parse(line);
        if (parsed.kind == Kind::Event) CheckRewrite(parsed.touch);
        if (parsed.kind == Kind::Bad) FuzzSupport::Expect(!parsed.error.empty(), "a bad line says why");
    }
    CheckReplay(text);
    return 0;
}
