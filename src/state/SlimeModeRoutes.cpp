/*
 * Builds the routing table and holds its single live copy. Installed() fills the two entries that
 * need only the object they are given; the mode entries start empty until their owners assign
 * them.
 */
#include "state/SlimeModeRoutes.h"

#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "slime/SlimeController.h"
#include "slime/VectorGrid.h"

namespace {

// A null object and a missing component end in the same error; a null object is reported with an
// empty name.
template <class T>
T& Required(GameObject* object, const char* what) {
    T* c = object ? object->GetComponent<T>() : nullptr;
    if (!c)
        throw NullReferenceError(std::string("no ") + what + " on \"" + (object ? object->name : "") + "\"");
    return *c;
}

SlimeModeRoutes Installed() {
    SlimeModeRoutes r;
    r.setTouchColor = [](GameObject* controllerObject, Color color) {
        Required<SlimeController>(controllerObject, "touch controller").m_color = color;
    };
    r.setDecorationEffect = [](GameObject* slime, int nIndex, const std::string& prefabName, int count,
                               bool fFull) {
        Required<VectorGrid>(slime, "slime grid")
            .SetCurrentSlimeDecorationEffect(nIndex, prefabName, count, fFull);
    };
    return r;
}

}  // namespace

SlimeModeRoutes& SlimeModeRoutes::Get() {
    // A function-local static: usable from any static initialiser, whatever the link order.
    static SlimeModeRoutes routes = Installed();
    return routes;
}

// Returned by value, so editing the result leaves the live table unchanged.
SlimeModeRoutes SlimeModeRoutes::Defaults() {
    return Installed();
}
