/*
 * Keeps scene builders by name, plus the order of registration that gives each scene its build
 * index. LoadScene builds nothing itself: it checks the request and records it in the shared
 * World, where PendingLoad can see it.
 */
#include "platform/core/SceneManager.h"

#include <map>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace {
// Both members must hold the same names: the vector gives the position, the map the builder.
struct Registry {
    std::vector<std::string> names;
    std::map<std::string, SceneBuilder> builders;
};
Registry& TheRegistry() {
    static Registry r;
    return r;
}
}  // namespace

void SceneManager::Register(const std::string& name, SceneBuilder builder) {
    Registry& r = TheRegistry();
    // Only a new name is appended, so replacing a builder keeps the scene's index.
    if (!r.builders.count(name)) r.names.push_back(name);
    r.builders[name] = std::move(builder);
}

bool SceneManager::Exists(const std::string& name) {
    return TheRegistry().builders.count(name) > 0;
}

int SceneManager::BuildIndexOf(const std::string& name) {
    auto& names = TheRegistry().names;
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}

const std::vector<std::string>& SceneManager::SceneNames() {
    return TheRegistry().names;
}

void SceneManager::ClearRegistry() {
    TheRegistry().names.clear();
    TheRegistry().builders.clear();
}

SceneBuilder SceneManager::BuilderOf(const std::string& name) {
    auto& b = TheRegistry().builders;
    auto it = b.find(name);
    // An unknown name yields an empty function, which must be tested before the call because
    // invoking it throws.
    return it == b.end() ? SceneBuilder{} : it->second;
}

void SceneManager::LoadScene(const std::string& name) {
    int index = BuildIndexOf(name);
    if (index < 0) {
        Log::Error("there is no scene named '", name, "'");
        return;
    }
    World& w = TheWorld();
    // There is one slot, so a second request overwrites the first while it waits.
    w.pendingLoad = true;
    w.pendingName = name;
    w.pendingIndex = index;
}

void SceneManager::LoadScene(int buildIndex) {
    auto& names = TheRegistry().names;
    if (buildIndex < 0 || buildIndex >= static_cast<int>(names.size())) {
        Log::Error("there is no scene at build position ", buildIndex);
        return;
    }
    LoadScene(names[static_cast<size_t>(buildIndex)]);
}

Scene& SceneManager::GetActiveScene() {
    return Engine::ActiveScene();
}

void SceneManager::SetLoadGate(SceneLoadGate gate) {
    TheWorld().loadGate = std::move(gate);
}

const std::string& SceneManager::PendingLoad() {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string none;
    return TheWorld().pendingLoad ? TheWorld().pendingName : none;
}
