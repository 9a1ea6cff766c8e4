/*
 * Writes a recording as it happens: Open puts down the header, Write adds the events of a frame,
 * and Close adds the end line. Frames are stored relative to start_, so the text counts from 0.
 */
#include "platform/input/TouchRecorder.h"

#include <cerrno>
#include <cstring>

#include "platform/core/Log.h"
#include "platform/input/TouchRecordFormat.h"

bool TouchRecorder::Open(const std::string& path, long long startFrame) {
    Close();
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) {
        Log::Error("cannot record touches to '", path, "': ", std::strerror(errno));
        return false;
    }
    path_ = path;
    start_ = startFrame;
    // One before the start, so a Close() without any Write gives "end 0".
    lastFrame_ = startFrame - 1;
    std::fprintf(file_, "%s\n", TouchRecordFormat::Header().c_str());
    std::fflush(file_);
    return true;
}

void TouchRecorder::Write(long long frame, const std::vector<TouchEvent>& events) {
    if (!file_) return;
    // Set before the empty check, so that frames without touches still count towards the length.
    lastFrame_ = frame;
    if (events.empty()) return;
    for (const TouchEvent& e : events)
        std::fprintf(file_, "%s\n", TouchRecordFormat::FormatEvent(frame - start_, e).c_str());
    if (std::fflush(file_) != 0) Log::WarnOnce("record:" + path_, "writing the touch recording failed");
}

void TouchRecorder::Close(long long nextFrame) {
    if (!file_) return;
    // With start_ 100 and a last Write at frame 104, Close() passes 105 and the line reads "end
    // 5".
    std::fprintf(file_, "%s\n", TouchRecordFormat::FormatEnd(nextFrame - start_).c_str());
    std::fclose(file_);
    file_ = nullptr;
}

void TouchRecorder::Close() {
    Close(lastFrame_ + 1);
}
