#pragma once
// The one door from other threads into the game. Anything that runs off the main thread (an ad
// network's callback, a finished download) posts a callback here; the queue runs every posted
// callback at the start of the next frame on the main thread, in the order they were posted. Game
// state is only ever touched from the main thread, so nothing else in the game needs a lock.

#include <functional>
#include <thread>

class MainThreadQueue {
  public:
    // Safe from any thread, the main one included (a post from the main thread waits for the next
    // frame too, so a callback never runs inside the call that posted it).
    static void Post(std::function<void()> callback);
    // Runs what was posted before this call; callbacks posted while it runs wait for the next frame.
    // Each callback is guarded: one that throws is logged and the rest still run. Main thread only.
    static void RunPosted();
    // Drops everything still waiting (engine shutdown, tests).
    static void Clear();
    static int PendingCount();

    // The thread the game runs on: the one that started the program.
    static bool OnMainThread() { return std::this_thread::get_id() == MainThreadId(); }
    static std::thread::id MainThreadId();
};
