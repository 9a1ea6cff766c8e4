/*
 * Holds callbacks posted from any thread under one mutex until the main thread takes them as a
 * batch and runs them.
 */
#include "platform/core/MainThreadQueue.h"

#include <mutex>
#include <vector>

#include "platform/core/Engine.h"

namespace {

struct Queue {
    std::mutex lock;
    std::vector<std::function<void()>> posted;
};

Queue& TheQueue() {
    static Queue queue;
    return queue;
}

// Static initialisation runs on the thread that starts the program.
const std::thread::id kMainThread = std::this_thread::get_id();

}  // namespace

void MainThreadQueue::Post(std::function<void()> callback) {
    if (!callback) return;
    Queue& q = TheQueue();
    std::lock_guard<std::mutex> guard(q.lock);
    q.posted.push_back(std::move(callback));
}

void MainThreadQueue::RunPosted() {
    // The batch is swapped out under the lock but run after its release. A callback can therefore
    // call Post without deadlocking on the mutex, and what it posts lands in the emptied queue for
    // the next run.
    std::vector<std::function<void()>> batch;
    {
        Queue& q = TheQueue();
        std::lock_guard<std::mutex> guard(q.lock);
        batch.swap(q.posted);
    }
    for (auto& callback : batch) Engine::Guard(nullptr, "posted callback", callback);
}

void MainThreadQueue::Clear() {
    Queue& q = TheQueue();
    std::lock_guard<std::mutex> guard(q.lock);
    q.posted.clear();
}

int MainThreadQueue::PendingCount() {
    Queue& q = TheQueue();
    std::lock_guard<std::mutex> guard(q.lock);
    return static_cast<int>(q.posted.size());
}

std::thread::id MainThreadQueue::MainThreadId() {
    return kMainThread;
}
