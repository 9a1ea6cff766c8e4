#include "state/SlimeModeRoutes.h"

SlimeModeRoutes& SlimeModeRoutes::Get() {
    // A function-local static: usable from any static initialiser, whatever the link order.
    static SlimeModeRoutes routes;
    return routes;
}
