/*
 * Keeps two static lists, sequences and delayed calls, and advances both against the game clock.
 * Start wraps a sequence in an Entry and runs it at once; when it suspends, Suspend stores the
 * wait on the entry named by current, and a later RunPass resumes that entry once Due agrees.
 * Stopping and cancelling mark an item, and erasing is left to a moment when no loop is walking
 * the list.
 */
#include "platform/core/CoroutineScheduler.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace {

struct Entry {
    Coroutine root;
    Component* owner = nullptr;
    // Expires with the owner; RunPass tests it before using the raw owner pointer, which may
    // dangle by then.
    std::weak_ptr<char> ownerLife;
    Coroutine::Handle leaf;    // the innermost running sequence of the chain
    bool transferred = false;  // the leaf just awaited a nested sequence, which is now the leaf
    CoroutineWait wait;
    bool stopped = false;
    // Keeps Sweep from destroying a frame that is still executing, as when a sequence stops its
    // own owner's coroutines.
    bool running = false;
};

struct Delayed {
    Component* owner = nullptr;
    std::weak_ptr<char> ownerLife;
    std::function<void()> action;
    double until = 0;
    bool cancelled = false;
};

// Held by pointer so that an Entry keeps its address when a running sequence starts another and
// the vector grows; current relies on it.
std::vector<std::unique_ptr<Entry>>& Entries() {
    static std::vector<std::unique_ptr<Entry>> entries;
    return entries;
}
std::vector<std::unique_ptr<Delayed>>& DelayedCalls() {
    static std::vector<std::unique_ptr<Delayed>> calls;
    return calls;
}
Entry* current = nullptr;
int passDepth = 0;  // entries are only erased outside a pass, so indexes stay valid

// 0.1f is about 0.1000000015 as a double, so without this slack a wait of 0.1f begun at time 0
// would miss a frame at exactly 0.1.
constexpr double kTimeSlack = 1e-7;

bool Due(const CoroutineWait& w, bool endOfFrame) {
    using K = CoroutineWait::Kind;
    if (endOfFrame) return w.kind == K::EndOfFrame && Time::frameCount >= w.untilFrame;
    switch (w.kind) {
        case K::None:
            return true;
        case K::Seconds:
            return Time::timeAsDouble + kTimeSlack >= w.untilTime;
        case K::Frame:
            return Time::frameCount >= w.untilFrame;
        case K::Condition:
            return !w.condition || w.condition();
        case K::EndOfFrame:
            return false;
    }
    return false;
}

// Resumes the leaf and keeps going down into nested sequences and back up to their parents until
// the chain waits on something or the root has finished.
void RunChain(Entry& e) {
    // Say root A awaits B: Transfer makes B the leaf and the loop resumes it. If B finishes, its
    // parent A becomes the leaf and goes on; if B waits, the loop returns and a later pass resumes
    // B directly.
    for (;;) {
        e.transferred = false;
        e.leaf.resume();
        if (e.transferred) continue;
        if (!e.leaf.done() || e.leaf == e.root.handle()) return;
        e.leaf = Coroutine::Handle::from_address(e.leaf.promise().parent.address());
    }
}

void Resume(Entry& e) {
    // Start may be called from inside a running sequence, so the outer entry is put back
    // afterwards; otherwise its next wait would be lost.
    Entry* outer = current;
    current = &e;
    e.running = true;
    e.wait = {};
    RunChain(e);
    e.running = false;
    current = outer;
    if (e.root.done()) {
        e.stopped = true;
        // An error in a nested sequence reaches its parent through await_resume, so only one that
        // no sequence caught is reported here.
        if (auto err = e.root.handle().promise().error) {
            Engine::Guard(e.owner, "coroutine", [&] { std::rethrow_exception(err); });
        }
    } else if (e.wait.kind == CoroutineWait::Kind::None) {
        // Suspended on something that is not one of our waits: try again next frame.
        e.wait.kind = CoroutineWait::Kind::Frame;
        e.wait.untilFrame = Time::frameCount + 1;
    }
}

bool OwnerGone(const Entry& e) {
    return e.ownerLife.expired();
}

void Sweep() {
    if (passDepth > 0) return;
    auto& v = Entries();
    v.erase(std::remove_if(v.begin(), v.end(),
                           [](auto& e) { return !e->running && (e->stopped || OwnerGone(*e)); }),
            v.end());
}

void RunPass(bool endOfFrame) {
    auto& v = Entries();
    size_t count = v.size();  // sequences started during this pass wait for their own turn
    ++passDepth;
    for (size_t i = 0; i < count; ++i) {
        Entry& e = *v[i];
        if (e.stopped || e.running || OwnerGone(e)) continue;
        bool due = false;
        // The condition is game code: if it throws, due stays false and the sequence is asked
        // again on a later pass.
        Engine::Guard(e.owner, "coroutine wait", [&] { due = Due(e.wait, endOfFrame); });
        if (due) Resume(*v[i]);
    }
    --passDepth;
    Sweep();
}

}  // namespace

namespace coroutine_detail {
void Suspend(std::coroutine_handle<>, CoroutineWait wait) {
    if (!current) return;  // awaited outside the scheduler: nothing will resume it
    current->wait = std::move(wait);
}

bool Transfer(Coroutine::Handle child) {
    if (!current) return false;
    current->leaf = child;
    current->transferred = true;
    return true;
}
}  // namespace coroutine_detail

bool Coroutine::await_suspend(std::coroutine_handle<> awaiting) {
    handle_.promise().parent = awaiting;
    if (coroutine_detail::Transfer(handle_)) return true;
    handle_.resume();  // outside the scheduler: run it here, up to its first wait or its end
    return !handle_.done();
}

WaitAwaiter WaitForSeconds(float seconds) {
    CoroutineWait w;
    w.kind = CoroutineWait::Kind::Seconds;
    w.untilTime = Time::timeAsDouble + seconds;
    return {std::move(w)};
}

// Asked for during frame 10 this names frame 11, so a sequence started in Update is not resumed by
// the same frame's pass.
WaitAwaiter NextFrame() {
    CoroutineWait w;
    w.kind = CoroutineWait::Kind::Frame;
    // Between frames, frameCount already names the frame that runs next.
    w.untilFrame = Engine::InFrame() ? Time::frameCount + 1 : Time::frameCount;
    return {std::move(w)};
}

WaitAwaiter WaitForEndOfFrame() {
    CoroutineWait w;
    w.kind = CoroutineWait::Kind::EndOfFrame;
    // Asked for in frame 10's Update, the wait ends with frame 10; asked for in its end-of-frame
    // phase, it ends with frame 11.
    w.untilFrame = Engine::InEndOfFrame() ? Time::frameCount + 1 : Time::frameCount;
    return {std::move(w)};
}

WaitAwaiter WaitUntil(std::function<bool()> condition) {
    CoroutineWait w;
    w.kind = CoroutineWait::Kind::Condition;
    w.condition = std::move(condition);
    return {std::move(w)};
}

void CoroutineScheduler::Start(Component* owner, Coroutine routine) {
    if (!routine.valid() || !owner) return;
    auto e = std::make_unique<Entry>();
    e->owner = owner;
    e->ownerLife = owner->LifeToken();
    e->leaf = routine.handle();
    e->root = std::move(routine);
    Entry& ref = *e;
    Entries().push_back(std::move(e));
    Resume(ref);  // runs up to its first wait right away
}

void CoroutineScheduler::StopAll(const Component* owner) {
    for (auto& e : Entries())
        if (e->owner == owner) e->stopped = true;
    Sweep();
}

void CoroutineScheduler::Invoke(Component* owner, std::function<void()> action, float delaySeconds) {
    auto d = std::make_unique<Delayed>();
    d->owner = owner;
    d->ownerLife = owner->LifeToken();
    d->action = std::move(action);
    d->until = Time::timeAsDouble + delaySeconds;
    DelayedCalls().push_back(std::move(d));
}

// Only marks the calls, because an action may cancel others while RunDue is going through the list
// by index.
void CoroutineScheduler::CancelInvoke(const Component* owner) {
    for (auto& d : DelayedCalls())
        if (d->owner == owner) d->cancelled = true;
}

bool CoroutineScheduler::IsInvoking(const Component* owner) {
    return std::any_of(DelayedCalls().begin(), DelayedCalls().end(), [&](auto& d) {
        return d->owner == owner && !d->cancelled && !d->ownerLife.expired();
    });
}

void CoroutineScheduler::RunDue() {
    RunPass(false);
    auto& calls = DelayedCalls();
    size_t count = calls.size();
    for (size_t i = 0; i < count; ++i) {
        Delayed& d = *calls[i];
        if (d.cancelled || d.ownerLife.expired() || Time::timeAsDouble + kTimeSlack < d.until) continue;
        // Marked before the action runs, so IsInvoking no longer counts this call inside it, and
        // an action that throws is not tried again.
        d.cancelled = true;
        auto action = std::move(d.action);
        Engine::Guard(d.owner, "Invoke", action);
    }
    calls.erase(std::remove_if(calls.begin(), calls.end(),
                               [](auto& d) { return d->cancelled || d->ownerLife.expired(); }),
                calls.end());
}

void CoroutineScheduler::RunEndOfFrame() {
    RunPass(true);
}

// Must not be called from inside a running sequence, whose frame would be destroyed under it.
void CoroutineScheduler::Clear() {
    Entries().clear();
    DelayedCalls().clear();
}

int CoroutineScheduler::RunningCount() {
    return static_cast<int>(std::count_if(Entries().begin(), Entries().end(),
                                          [](auto& e) { return !e->stopped && !OwnerGone(*e); }));
}
