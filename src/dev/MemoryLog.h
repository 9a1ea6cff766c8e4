#pragma once
// The autopilot's memory log: one line per screenshot in `memory.tsv` beside the pictures, with what
// the process held resident then (and at most so far) and what the live pictures held in pixels, so
// a run shows which step of which road holds the memory. The start-up benchmark reads it back.

#include <filesystem>
#include <string>

class MemoryLog {
  public:
    static constexpr const char* kFileName = "memory.tsv";
    // Starts a fresh log in `folder` with its header line.
    explicit MemoryLog(const std::filesystem::path& folder);
    // Appends the line for the shot just written (its file name without the folder).
    void Record(const std::string& shot) const;

  private:
    std::filesystem::path file_;
};
