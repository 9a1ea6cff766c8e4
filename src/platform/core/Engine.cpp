/*
 * Takes components through their life and runs the frame that drives them, with the shared state
 * kept in one World. RegisterComponent lists a new component, ActivateNew wakes it and queues it
 * for Start, StartPending marks it started, and from then on UpdateAll may call it. Frame fixes
 * the order of these steps and moves the clock on before a scene load, so code run at that
 * boundary already sees the next frame's number.
 */
#include "platform/core/Engine.h"

#include <algorithm>

#include "platform/core/CoroutineScheduler.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/prefs/PlayerPrefs.h"

World& TheWorld() {
    static World world;
    return world;
}

Engine::BuildScope::BuildScope() {
    ++TheWorld().buildDepth;
}

Engine::BuildScope::~BuildScope() {
    World& w = TheWorld();
    // Only the outermost scope goes on: with two nested, the inner one takes the depth from 2 to 1
    // and returns.
    if (--w.buildDepth > 0) return;
    // Awake may build more objects; those are queued behind and handled in the same loop.
    for (size_t i = 0; i < w.pendingAwake.size(); ++i) ActivateNew(w.pendingAwake[i]);
    w.pendingAwake.clear();
}

bool Engine::Building() {
    return TheWorld().buildDepth > 0;
}
bool Engine::InEndOfFrame() {
    return TheWorld().inEndOfFrame;
}
bool Engine::InFrame() {
    return TheWorld().inFrame;
}
Scene& Engine::ActiveScene() {
    return *TheWorld().active;
}
Scene& Engine::PersistentScene() {
    return *TheWorld().persistent;
}

Engine::HookId Engine::AddHook(FramePhase phase, std::function<void()> hook) {
    World& w = TheWorld();
    HookId id = w.nextHookId++;
    w.hooks[static_cast<int>(phase)].push_back({id, std::move(hook)});
    return id;
}

void Engine::RemoveHook(HookId id) {
    for (auto& list : TheWorld().hooks)
        list.erase(std::remove_if(list.begin(), list.end(), [&](auto& h) { return h.id == id; }), list.end());
}

// A hook removed during the phase still gets its turn from this copy; one added waits for the
// phase's next run.
void Engine::RunHooks(FramePhase phase) {
    auto hooks = TheWorld().hooks[static_cast<int>(phase)];  // a hook may add or remove hooks
    for (auto& h : hooks) Guard(nullptr, "engine hook", h.run);
}

void Engine::ReportFault(const Component* who, const char* callback, const std::string& what) {
    World& w = TheWorld();
    ++w.faults;
    std::string where = who && who->gameObject ? who->gameObject->name : std::string("engine");
    std::string key = where + "|" + callback + "|" + what;
    // An Update that throws the same error for 100 frames adds 100 to the count but logs one line.
    // Objects sharing a name share the key.
    if (w.faultKeys.insert(key).second) Log::Error("in ", callback, " of '", where, "': ", what);
}

long long Engine::FaultCount() {
    return TheWorld().faults;
}

void Engine::RegisterComponent(Component* c) {
    World& w = TheWorld();
    // Created during frame 10, a component is stamped 10 and StartPending holds it until frame 11.
    // Created at the boundary after frame 10, when frameCount already reads 11, it is also stamped
    // 10 and can start in frame 11.
    c->createdFrame_ = w.inFrame ? Time::frameCount : Time::frameCount - 1;
    w.components.push_back(c);
    if (w.buildDepth > 0)
        w.pendingAwake.push_back(c);
    else
        ActivateNew(c);
}

// Awake and OnEnable of a new component, if its object is active; otherwise they wait for
// activation (GameObject::SetActive).
void Engine::ActivateNew(Component* c) {
    if (c->destroyed_ || c->awoken_ || !c->gameObject->activeInHierarchy()) return;
    c->awoken_ = true;
    Guard(c, "Awake", [&] { c->Awake(); });
    TheWorld().pendingStart.push_back(c);
    if (c->enabled_ && !c->destroyed_) Guard(c, "OnEnable", [&] { c->OnEnable(); });
}

// Delayed calls are left alone here, so an Invoke still fires while the object is inactive.
void Engine::Deactivated(Component* c) {
    CoroutineScheduler::StopAll(c);
}

void Engine::ForgetComponent(Component* c) {
    World& w = TheWorld();
    // Slots are blanked, not erased, because UpdateAll goes through the list by index; Frame
    // squeezes the blanks out later, at the boundary.
    std::replace(w.components.begin(), w.components.end(), c, static_cast<Component*>(nullptr));
    std::replace(w.pendingStart.begin(), w.pendingStart.end(), c, static_cast<Component*>(nullptr));
    std::replace(w.pendingAwake.begin(), w.pendingAwake.end(), c, static_cast<Component*>(nullptr));
    CoroutineScheduler::StopAll(c);
    CoroutineScheduler::CancelInvoke(c);
}

void Engine::StartPending() {
    World& w = TheWorld();
    std::vector<Component*> waiting;
    // Taken out first, since a Start that creates components may append to pendingStart during the
    // loop.
    auto batch = std::move(w.pendingStart);
    w.pendingStart.clear();
    for (Component* c : batch) {
        if (!c || c->destroyed_) continue;
        bool ready = c->createdFrame_ < Time::frameCount && c->enabled_ && c->gameObject->activeInHierarchy();
        if (!ready) {
            waiting.push_back(c);
            continue;
        }
        // Set before the call, so a component whose Start throws still gets its updates.
        c->started_ = true;
        Guard(c, "Start", [&] { c->Start(); });
    }
    // Those still waiting go in front of newer arrivals, which keeps the order in which they were
    // queued.
    w.pendingStart.insert(w.pendingStart.begin(), waiting.begin(), waiting.end());
}

void Engine::UpdateAll(bool late) {
    World& w = TheWorld();
    size_t count = w.components.size();  // components added during Update wait for the next frame
    for (size_t i = 0; i < count; ++i) {
        Component* c = w.components[i];
        // Checked right before each call, so a component that an earlier one has just disabled is
        // skipped in the same pass.
        if (!c || !c->started_ || c->destroyed_ || !c->enabled_ || !c->gameObject->activeInHierarchy())
            continue;
        if (late)
            Guard(c, "LateUpdate", [&] { c->LateUpdate(); });
        else
            Guard(c, "Update", [&] { c->Update(); });
    }
}

void Engine::Frame() {
    World& w = TheWorld();
    // Divided out from the frame number instead of summed, so rounding errors do not build up over
    // a long run.
    Time::timeAsDouble = static_cast<double>(Time::frameCount) / Time::kFramesPerSecond;
    Time::time = static_cast<float>(Time::timeAsDouble);
    w.inFrame = true;
    MainThreadQueue::RunPosted();
    RunHooks(FramePhase::Input);
    RunHooks(FramePhase::Events);
    StartPending();
    UpdateAll(false);
    CoroutineScheduler::RunDue();
    RunHooks(FramePhase::Tweens);
    UpdateAll(true);
    RunHooks(FramePhase::Draw);
    w.inEndOfFrame = true;
    CoroutineScheduler::RunEndOfFrame();
    RunHooks(FramePhase::Present);
    ProcessDestroys();
    w.inEndOfFrame = false;
    w.inFrame = false;
    PlayerPrefs::FlushIfDirty();
    ++Time::frameCount;
    Time::timeSinceLevelLoad += Time::deltaTime;
    // From here on the clock reads the next frame's time, so a scene built at the boundary (and any
    // wait it starts) counts from the frame it first runs in.
    Time::timeAsDouble = static_cast<double>(Time::frameCount) / Time::kFramesPerSecond;
    Time::time = static_cast<float>(Time::timeAsDouble);
    ApplyPendingSceneLoad();
    // Drop the slots of destroyed components now and then so the update list stays short.
    if (Time::frameCount % 64 == 0)
        w.components.erase(std::remove(w.components.begin(), w.components.end(), nullptr),
                           w.components.end());
}

void Engine::RunFrames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

void Engine::ApplyPendingSceneLoad() {
    World& w = TheWorld();
    if (!w.pendingLoad) return;
    // While the gate says no, the request stays pending and is tried again after the next frame.
    if (w.loadGate && !w.loadGate(w.pendingName)) return;
    // Cleared before loading, so that a load requested by the new scene's builder is not wiped
    // out.
    w.pendingLoad = false;
    LoadSceneNow(w.pendingName, w.pendingIndex);
}

void Engine::LoadSceneNow(const std::string& name, int index) {
    World& w = TheWorld();
    SceneBuilder builder = SceneManager::BuilderOf(name);
    // Tear down the old scene the way Destroy would, then build the new one.
    for (auto& o : w.active->objects_)
        if (!o->transform->parent()) Destroy(o.get());
    ProcessDestroys();
    w.active = std::make_unique<Scene>(name, index);
    Time::timeSinceLevelLoad = 0;
    Log::Debug("scene '", name, "' loading");
    // Lives to the end of the function, so the SceneBuilt hooks run before the new components get
    // Awake.
    BuildScope scope;
    Guard(nullptr, "scene builder", [&] {
        if (builder) builder();
    });
    RunHooks(FramePhase::SceneBuilt);
}

void Engine::Shutdown() {
    World& w = TheWorld();
    for (Scene* s : {w.active.get(), w.persistent.get()})
        for (auto& o : s->objects_)
            if (!o->transform->parent()) Destroy(o.get());
    // Comes before the clears below, so that sequences started during the teardown are dropped as
    // well.
    ProcessDestroys();
    CoroutineScheduler::Clear();
    MainThreadQueue::Clear();
    w.active = std::make_unique<Scene>("", -1);
    w.persistent = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    w.components.clear();
    w.pendingStart.clear();
    w.pendingAwake.clear();
    // nextHookId is not reset, so an id kept from before cannot remove a hook added later.
    for (auto& list : w.hooks) list.clear();
    w.faults = 0;
    w.faultKeys.clear();
    w.pendingLoad = false;
    Time::frameCount = 0;
    Time::time = 0;
    Time::timeAsDouble = 0;
    Time::timeSinceLevelLoad = 0;
}
