#pragma once
// A list of listeners called together, the way an event with several subscribers works: each
// listener is added with a handle and removed with it. A listener may remove itself (or others)
// while being called; the call goes through the list as it stood when it started.

#include <functional>
#include <utility>
#include <vector>

template <class... Args>
class Multicast {
  public:
    using Listener = std::function<void(Args...)>;
    using Handle = int;

    Handle Add(Listener listener) {
        listeners_.emplace_back(++lastHandle_, std::move(listener));
        return lastHandle_;
    }
    void Remove(Handle handle) {
        std::erase_if(listeners_, [handle](const auto& l) { return l.first == handle; });
    }
    bool Empty() const { return listeners_.empty(); }
    void Clear() { listeners_.clear(); }
    void Invoke(Args... args) const {
        auto snapshot = listeners_;
        for (auto& l : snapshot)
            if (l.second) l.second(args...);
    }

  private:
    std::vector<std::pair<Handle, Listener>> listeners_;
    Handle lastHandle_ = 0;
};
