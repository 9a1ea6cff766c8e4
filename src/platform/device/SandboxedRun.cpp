/*
 * Forks a child to do the work, carries its bytes back through a pipe and turns the way the child
 * ended into an outcome. The parent empties the pipe first and collects the child afterwards,
 * because a child blocked on a full pipe could not exit. One deadline, taken before the fork,
 * covers both steps. On Emscripten the work is called directly in this process instead.
 */
#include "platform/device/SandboxedRun.h"

#include <chrono>
#include <exception>

#if !defined(__EMSCRIPTEN__)
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#endif

std::string SandboxAnswer::Describe() const {
    switch (outcome) {
        case SandboxOutcome::Answered:
            return "done";
        case SandboxOutcome::Failed:
            return "not readable";
        case SandboxOutcome::TimedOut:
            return "took longer than " + std::to_string(limitMs) + " ms";
        case SandboxOutcome::Crashed:
            return "the decoder crashed (signal " + std::to_string(signal) + ")";
    }
    return "";
}

#if defined(__EMSCRIPTEN__)

SandboxAnswer RunSandboxed(const SandboxWork& work, const SandboxLimits&) {
    SandboxAnswer answer;
    try {
        if (work(answer.bytes)) answer.outcome = SandboxOutcome::Answered;
    } catch (const std::exception&) {
        // The outcome is still Failed here, so only the half-filled answer has to go.
        answer.bytes.clear();
    }
    return answer;
}

#else

namespace {
using Clock = std::chrono::steady_clock;

// The address space the process has mapped now, in bytes (0 when /proc cannot tell).
long long MappedBytes() {
    long long pages = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%lld", &pages) != 1) pages = 0;
        std::fclose(f);
    }
    // The first number in statm is the total mapped size in pages: 50000 pages of 4096 bytes give
    // 204800000.
    return pages * sysconf(_SC_PAGESIZE);
}

// A pipe may accept part of the data at a time, so this advances by what was taken and repeats; a
// write interrupted by a signal is tried again.
bool WriteAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n, size -= static_cast<size_t>(n);
    }
    return true;
}

[[noreturn]] void RunChild(const SandboxWork& work, const SandboxLimits& limits, long long mapped, int out) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlive the game
    rlimit none{0, 0};
    ::setrlimit(RLIMIT_CORE, &none);
    if (mapped > 0) {
        // RLIMIT_AS counts the whole address space, including what the fork inherited, so the
        // allowance goes on top of it: 500 MiB mapped plus the default 768 MiB gives a cap of 1268
        // MiB.
        rlim_t cap = static_cast<rlim_t>(mapped + limits.memoryBytes);
        rlimit memory{cap, cap};
        ::setrlimit(RLIMIT_AS, &memory);
    }
    // Whole seconds rounded down, plus two: 1500 ms gives 1 + 2 = 3 seconds of processor time, a
    // backstop behind the parent's shorter deadline.
    rlim_t seconds = static_cast<rlim_t>(limits.timeLimitMs / 1000 + 2);
    rlimit cpu{seconds, seconds};
    ::setrlimit(RLIMIT_CPU, &cpu);
    bool ok = false;
    std::vector<uint8_t> answer;
    try {
        // Bytes are sent after the work has returned true, so work that gives up sends nothing.
        ok = work(answer) && WriteAll(out, answer.data(), answer.size());
    } catch (...) {
        ok = false;
    }
    ::_exit(ok ? 0 : 1);
}

// Reads the child's answer until it closes the pipe or the deadline passes.
bool ReadUntil(int in, Clock::time_point deadline, long long maxBytes, std::vector<uint8_t>& bytes) {
    uint8_t chunk[1 << 16];
    for (;;) {
        // Worked out anew each round, so neither interrupted calls nor a slow trickle of bytes can
        // stretch the deadline.
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return false;
        pollfd p{in, POLLIN, 0};
        int ready = ::poll(&p, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return false;
        ssize_t n = ::read(in, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return true;  // the child closed its end: done or dead
        if (static_cast<long long>(bytes.size()) + n > maxBytes) return true;
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
}

// Collects the child: waits for its exit until the deadline, then kills it.
int Reap(pid_t child, Clock::time_point deadline, bool& timedOut) {
    int status = 0;
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (Clock::now() >= deadline) {
            timedOut = true;
            ::kill(child, SIGKILL);
            // SIGKILL does not remove the process entry; this blocking wait does, and fills in the
            // status.
            while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
            }
            break;
        }
        ::usleep(1000);
    }
    return status;
}
}  // namespace

SandboxAnswer RunSandboxed(const SandboxWork& work, const SandboxLimits& limits) {
    SandboxAnswer answer;
    answer.limitMs = limits.timeLimitMs;
    int fds[2];
    // If the pipe or the fork cannot be made, the answer keeps its default outcome, Failed.
    if (::pipe2(fds, O_CLOEXEC) != 0) return answer;
    long long mapped = MappedBytes();
    auto deadline = Clock::now() + std::chrono::milliseconds(limits.timeLimitMs);
    pid_t child = ::fork();
    if (child < 0) {
        ::close(fds[0]), ::close(fds[1]);
        return answer;
    }
    if (child == 0) {
        ::close(fds[0]);
        RunChild(work, limits, mapped, fds[1]);
    }
    ::close(fds[1]);
    bool closed = ReadUntil(fds[0], deadline, limits.maxAnswerBytes, answer.bytes);
    ::close(fds[0]);
    bool timedOut = !closed;
    // After a closed pipe the child has the rest of the original time to exit; after a read that
    // ran out of time, a child still running is killed at the first check.
    int status = Reap(child, closed ? deadline : Clock::now(), timedOut);
    // Tested before the signal, since a child killed for lateness also ends by signal 9 and would
    // pass for a crash.
    if (timedOut) {
        answer.outcome = SandboxOutcome::TimedOut;
    } else if (WIFSIGNALED(status)) {
        answer.outcome = SandboxOutcome::Crashed;
        answer.signal = WTERMSIG(status);
    } else if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        answer.outcome = SandboxOutcome::Answered;
    }
    if (answer.outcome != SandboxOutcome::Answered) answer.bytes.clear();
    return answer;
}

#endif
