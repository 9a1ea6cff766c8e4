#pragma once
// Writes every touch event of a session to a text file (see TouchRecordFormat.h), frame by frame,
// flushing after each frame that had events so that a crash loses at most the current frame.

#include <cstdio>
#include <string>
#include <vector>

#include "platform/input/Touch.h"

class TouchRecorder {
  public:
    TouchRecorder() = default;
    TouchRecorder(const TouchRecorder&) = delete;
    TouchRecorder& operator=(const TouchRecorder&) = delete;
    ~TouchRecorder() { Close(); }

    // Starts a recording; false (logged) when the file cannot be written.
    bool Open(const std::string& path, long long startFrame);
    bool isOpen() const { return file_ != nullptr; }
    // The events applied to the touch model in engine frame `frame`.
    void Write(long long frame, const std::vector<TouchEvent>& events);
    // Ends the recording with the number of frames it covered, up to engine frame `nextFrame`.
    void Close(long long nextFrame);
    void Close();

  private:
    std::FILE* file_ = nullptr;
    std::string path_;
    long long start_ = 0;
    long long lastFrame_ = -1;
};
