#pragma once
// A button's helper that loads the scene named in `sceneName` at once.

#include <string>

#include "platform/core/Component.h"

class LoadScene : public Cloneable<LoadScene> {
  public:
    std::string sceneName;
    void Load();
};
