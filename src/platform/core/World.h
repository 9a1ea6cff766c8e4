#pragma once
// The engine's private state: the two scenes, every live component in creation order, and the
// queues that defer work to the right moment of the frame. Only the core's .cpp files include this.

#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"

struct World {
    std::unique_ptr<Scene> active = std::make_unique<Scene>("", -1);
    std::unique_ptr<Scene> persistent = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    std::vector<Component*> components;    // creation order; null where one was destroyed
    std::vector<Component*> pendingStart;  // awake, not yet started
    std::vector<Component*> pendingAwake;  // created inside a BuildScope
    int buildDepth = 0;
    std::vector<GameObject*> destroyQueue;
    std::vector<Component*> componentDestroyQueue;
    struct Hook {
        Engine::HookId id;
        std::function<void()> run;
    };
    std::vector<Hook> hooks[static_cast<int>(FramePhase::Count)];
    Engine::HookId nextHookId = 1;
    long long faults = 0;
    std::unordered_set<std::string> faultKeys;
    bool inEndOfFrame = false;
    bool inFrame = false;  // objects made between frames (scene loads) count as made before the next one
    bool pendingLoad = false;
    std::string pendingName;
    int pendingIndex = -1;
    SceneLoadGate loadGate;  // empty: every load goes through
};

World& TheWorld();
