#pragma once
// A slime body for tests: the objects "SlimeController" and "VectorGrid" as a play scene has them,
// built but not yet run by the engine. Tests step the grid by hand (grid->Step()) or run frames.

#include <functional>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "slime/SlimeController.h"
#include "slime/VectorGrid.h"

struct SlimeRig {
    GameObject* controllerObject = nullptr;
    SlimeController* controller = nullptr;
    GameObject* gridObject = nullptr;
    VectorGrid* grid = nullptr;

    // `setup` runs on the grid's fields before it builds; the grid is built at once (Start).
    static SlimeRig Make(const std::function<void(VectorGrid&)>& setup = nullptr,
                         const std::function<void(SlimeController&)>& modes = nullptr, bool start = true) {
        SlimeRig r;
        {
            Engine::BuildScope scope;
            r.controllerObject = GameObject::Create("SlimeController");
            r.controller = r.controllerObject->AddComponent<SlimeController>();
            if (modes) modes(*r.controller);
            r.gridObject = GameObject::Create("VectorGrid");
            r.grid = r.gridObject->AddComponent<VectorGrid>();
            r.grid->_SlimeController = r.controllerObject;
            r.grid->m_RenderMode = VectorGrid::RenderMode::Plane;
            if (setup) setup(*r.grid);
        }
        if (start) r.grid->Start();
        return r;
    }
};

// Leaves the shared spring gate as a fresh program has it.
struct GateReset {
    GateReset(bool down = false, float upDelay = 0.f) {
        SlimeController::m_bDown = down;
        SlimeController::m_fUpDelay = upDelay;
    }
    ~GateReset() {
        SlimeController::m_bDown = false;
        SlimeController::m_fUpDelay = 0.f;
    }
};
