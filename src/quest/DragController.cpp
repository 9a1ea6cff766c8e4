/*
 * Empties the filled bar on start, if one is set.
 */
#include "quest/DragController.h"

#include "platform/ui/Image.h"

void DragController::Start() {
    if (Image* bar = ProgressBarFront.get()) bar->fillAmount = 0.f;
}
