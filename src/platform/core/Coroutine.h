#pragma once
// Timed sequences as C++20 coroutines. A component starts one with StartCoroutine; inside, it waits
// with `co_await WaitForSeconds(1.5f)`, `co_await NextFrame()`, `co_await WaitForEndOfFrame()` or
// `co_await WaitUntil(cond)`, and runs a nested sequence to its end with `co_await Other()`.
//
// How it works: the scheduler resumes one root sequence at a time and remembers it as the current
// one. Awaiting a nested sequence suspends the parent and hands the child to the scheduler, which
// resumes it at once and, when it finishes, resumes the parent, all inside the same pass (a
// trampoline: no sequence resumes another, so no platform needs tail calls for deep chains).
// Whichever sequence suspends on a wait records that wait on the current root entry. The root
// Coroutine object owns the whole chain: destroying it (owner destroyed, StopAllCoroutines)
// destroys every nested frame with it, so nothing resumes late.

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

class Coroutine {
  public:
    struct promise_type {
        std::coroutine_handle<> parent;
        std::exception_ptr error;

        Coroutine get_return_object() {
            return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        // Stays suspended at its end: the scheduler sees it done and resumes the parent.
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Coroutine() = default;
    explicit Coroutine(Handle h) : handle_(h) {}
    Coroutine(Coroutine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Coroutine& operator=(Coroutine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;
    ~Coroutine() { Reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    Handle handle() const { return handle_; }

    // `co_await child()` inside a sequence: run the child now, continue when it has finished.
    bool await_ready() const { return done(); }
    // Suspends the parent unless the child ran to its end at once (outside the scheduler).
    bool await_suspend(std::coroutine_handle<> awaiting);
    void await_resume() {
        if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
    }

  private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// What a suspended sequence waits for.
struct CoroutineWait {
    enum class Kind { None, Seconds, Frame, EndOfFrame, Condition } kind = Kind::None;
    double untilTime = 0;
    long long untilFrame = 0;
    std::function<bool()> condition;
};

namespace coroutine_detail {
// Records the wait of the suspending sequence on the root entry the scheduler is running.
void Suspend(std::coroutine_handle<> h, CoroutineWait wait);
// Hands a nested sequence to the scheduler to run next; false when no sequence is being run.
bool Transfer(Coroutine::Handle child);
}  // namespace coroutine_detail

struct WaitAwaiter {
    CoroutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) { coroutine_detail::Suspend(h, std::move(wait)); }
    void await_resume() const noexcept {}
};

// Resumes in the first frame whose game time has advanced by `seconds`.
WaitAwaiter WaitForSeconds(float seconds);
// Resumes in the next frame, after Update (like yielding null).
WaitAwaiter NextFrame();
// Resumes after this frame has been drawn (screen capture sees the finished picture).
WaitAwaiter WaitForEndOfFrame();
// Resumes in the first frame (checked after Update) in which `condition` holds.
WaitAwaiter WaitUntil(std::function<bool()> condition);
