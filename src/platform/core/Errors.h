#pragma once
// The faults a scene mistake can raise. They are thrown by the checked accessors (dead references,
// reads past a list's end) and caught by the engine at the callback boundary, which logs them and
// carries on with the next callback: a scene mistake aborts only the callback it happens in.

#include <stdexcept>
#include <string>

class GameError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class NullReferenceError : public GameError {
  public:
    using GameError::GameError;
};

class IndexOutOfRangeError : public GameError {
  public:
    using GameError::GameError;
};

// Checked element access for the game's lists: an index past the end throws instead of reading
// wild memory.
template <class C>
auto& At(C& list, long long index) {
    if (index < 0 ||
        static_cast<unsigned long long>(index) >= static_cast<unsigned long long>(std::size(list)))
        throw IndexOutOfRangeError("index " + std::to_string(index) + " outside a list of " +
                                   std::to_string(std::size(list)));
    return list[static_cast<size_t>(index)];
}
