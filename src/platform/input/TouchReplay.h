#pragma once
// Plays a touch recording back: hands out the events of each frame in order. A line that does not
// parse is logged with its line number and skipped; the rest of the file still plays.

#include <string>
#include <vector>

#include "platform/input/TouchRecordFormat.h"

class TouchReplay {
  public:
    // Reads the whole file; false (logged) when it cannot be read. Frame 0 of the recording is
    // engine frame `startFrame`.
    bool Load(const std::string& path, long long startFrame);
    // Same, from text already in memory (`name` is used in log lines).
    void LoadText(const std::string& text, const std::string& name, long long startFrame);
    bool active() const { return active_; }
    void Stop() { active_ = false; }

    // The events recorded for engine frame `frame` (call once per frame, frames in increasing order).
    std::vector<TouchEvent> EventsFor(long long frame);
    // True once every recorded frame has been handed out (the "end" line included).
    bool Finished(long long nextFrame) const;
    int skippedLines() const { return skipped_; }
    const std::vector<RecordedTouch>& events() const { return events_; }

  private:
    std::vector<RecordedTouch> events_;
    size_t next_ = 0;
    long long start_ = 0;
    long long lastFrame_ = -1;  // last recorded frame (events or end line)
    int skipped_ = 0;
    bool active_ = false;
};
