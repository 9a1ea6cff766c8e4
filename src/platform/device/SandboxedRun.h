#pragma once
// Runs a piece of work on untrusted input in a short-lived child process, so that nothing the
// input does can hang or crash the game: the child gets an address-space cap and no core dumps,
// and is killed once its time is up. Its answer comes back as bytes through a pipe.
//
// The child is a fork of the game: the work must not touch windows, sound or the scene, and it
// ends with _exit, so no destructor or exit handler of the game runs twice. Where processes cannot
// be made (the web build) the work runs in place, without the limits.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct SandboxLimits {
    int timeLimitMs = 1500;
    // Room for the work on top of what the game already has mapped.
    long long memoryBytes = 768ll << 20;
    // Answers longer than this are cut off and count as a failure.
    long long maxAnswerBytes = 1ll << 30;
};

enum class SandboxOutcome { Answered, Failed, TimedOut, Crashed };

struct SandboxAnswer {
    SandboxOutcome outcome = SandboxOutcome::Failed;
    std::vector<uint8_t> bytes;
    // A few words for the log: "took longer than 1500 ms", "ended by signal 11"...
    std::string Describe() const;
    int limitMs = 0;
    int signal = 0;
};

// `work` fills its answer and returns true, or returns false when it gives up.
using SandboxWork = std::function<bool(std::vector<uint8_t>& answer)>;

SandboxAnswer RunSandboxed(const SandboxWork& work, const SandboxLimits& limits = {});
