#include "slime/SlimeController.h"

void SlimeController::ProgressBarLoading() {}
