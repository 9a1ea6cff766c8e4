/*
 * Loads a recording into a list sorted by frame and plays it through one index, next_, that only
 * moves forward until the next load. EventsFor and Finished subtract start_ from the engine frame
 * to get the recorded frame. While loading, lastFrame_ serves as the order check; afterwards it
 * marks where the replay ends.
 */
#include "platform/input/TouchReplay.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/Log.h"

namespace {
constexpr std::uintmax_t kMaxFileBytes = 256u << 20;  // far beyond any real session
}

bool TouchReplay::Load(const std::string& path, long long startFrame) {
    std::error_code ec;
    auto size = std::filesystem::file_size(path, ec);
    std::ifstream in(path, std::ios::binary);
    if (ec || !in) {
        Log::Error("cannot read the touch replay '", path, "'");
        active_ = false;
        return false;
    }
    // Checked before the text is read, since the whole file is held in memory.
    if (size > kMaxFileBytes) {
        Log::Error("the touch replay '", path, "' is too large to be a recording");
        active_ = false;
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    LoadText(text.str(), path, startFrame);
    return true;
}

void TouchReplay::LoadText(const std::string& text, const std::string& name, long long startFrame) {
    events_.clear();
    next_ = 0;
    start_ = startFrame;
    lastFrame_ = -1;
    skipped_ = 0;
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        TouchRecordFormat::Line l = TouchRecordFormat::Parse(line);
        // EventsFor needs frames that never go back. After frame 7, a line for frame 5 turns Bad,
        // while another line for frame 7 is kept.
        if (l.kind == TouchRecordFormat::Line::Kind::Event && l.touch.frame < lastFrame_) {
            l.kind = TouchRecordFormat::Line::Kind::Bad;
            l.error = "frame " + std::to_string(l.touch.frame) + " is earlier than frame " +
                      std::to_string(lastFrame_) + " above it";
        }
        switch (l.kind) {
            case TouchRecordFormat::Line::Kind::Blank:
                break;
            case TouchRecordFormat::Line::Kind::Event:
                events_.push_back(l.touch);
                lastFrame_ = l.touch.frame;
                break;
            case TouchRecordFormat::Line::Kind::End:
                // Counts become indexes here: "end 10" covers frames 0 to 9. The max keeps a
                // smaller count from cutting off events already loaded.
                lastFrame_ = std::max(lastFrame_, l.frames - 1);
                break;
            case TouchRecordFormat::Line::Kind::Bad:
                ++skipped_;
                Log::Warn(name, ":", number, ": ", l.error, "; line skipped");
                break;
        }
    }
    active_ = true;
}

std::vector<TouchEvent> TouchReplay::EventsFor(long long frame) {
    std::vector<TouchEvent> out;
    if (!active_) return out;
    long long f = frame - start_;
    while (next_ < events_.size() && events_[next_].frame < f) ++next_;  // frames already gone by
    while (next_ < events_.size() && events_[next_].frame == f) out.push_back(events_[next_++].event);
    return out;
}

bool TouchReplay::Finished(long long nextFrame) const {
    // With start_ 100 and lastFrame_ 4, frame 104 is still to be played and 105 is finished.
    return !active_ || nextFrame - start_ > lastFrame_;
}
