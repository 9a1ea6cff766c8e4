#pragma once
// A list of callbacks a UI element raises (a button's click, a toggle's change). Each listener runs
// through Engine::Guard on its own, so one failing listener does not stop the others.

#include <functional>
#include <utility>
#include <vector>

#include "platform/core/Engine.h"

template <class... Args>
class UIEvent {
  public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for RemoveListener.
    int AddListener(Listener fn) {
        listeners_.push_back({++lastId_, std::move(fn)});
        return lastId_;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    // `owner` names the component in a fault log line.
    void Invoke(const Component* owner, Args... args) const {
        auto copy = listeners_;  // a listener may add or remove listeners
        for (auto& e : copy)
            if (e.fn) Engine::Guard(owner, "UI event listener", [&] { e.fn(args...); });
    }

  private:
    struct Entry {
        int id;
        Listener fn;
    };
    std::vector<Entry> listeners_;
    int lastId_ = 0;
};
