#include "making/SlimeMakingGamePlay.h"

void SlimeMakingGamePlay::Awake() {
    instance = this;
}

void SlimeMakingGamePlay::Start() {}
