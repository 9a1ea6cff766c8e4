#pragma once
// The frame loop and the object world.
//
// One frame, in order: begin (clock) -> callbacks posted from other threads -> Input hooks -> Events hooks
// (pointer callbacks) -> Start of components created before this frame -> Update -> coroutines and Invokes
// due -> Tweens hooks -> LateUpdate -> Draw hooks -> end-of-frame coroutines -> Present hooks -> deferred
// destroys -> store flush -> clock moves to the next frame -> pending scene load. Subsystems outside the core
// (input, tweens, drawing) plug in through hooks, so the core knows nothing about SDL.
//
// Every callback into game code runs inside Guard: an exception (a dead Ref, a list read past its
// end) aborts only that callback, is logged once per distinct fault, and the frame goes on.

#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

class Component;
class GameObject;
class Scene;
class Transform;

// The hook phases of a frame; SceneBuilt runs once a newly loaded scene's builder has finished.
enum class FramePhase { Input, Events, Tweens, Draw, Present, SceneBuilt, Count };

class Engine {
  public:
    // Runs one frame of the game.
    static void Frame();
    static void RunFrames(int count);
    // Destroys every object and scene, clears hooks and restarts the clock (tests, shutdown).
    static void Shutdown();
    // Applies a pending scene load now instead of at the end of a frame (start-up, tests).
    static void ApplyPendingSceneLoad();

    using HookId = int;
    static HookId AddHook(FramePhase phase, std::function<void()> hook);
    static void RemoveHook(HookId id);

    // Runs `body`, turning any exception into a logged fault of `who` in `callback`.
    template <class F>
    static void Guard(const Component* who, const char* callback, F&& body) {
        try {
            body();
        } catch (const std::exception& e) {
            ReportFault(who, callback, e.what());
        } catch (...) {
            ReportFault(who, callback, "unknown error");
        }
    }
    static void ReportFault(const Component* who, const char* callback, const std::string& what);
    static long long FaultCount();

    static Scene& ActiveScene();
    static Scene& PersistentScene();
    // Objects built inside a BuildScope get their Awake/OnEnable when the outermost scope ends, so
    // that a builder's field assignments are in place first.
    class BuildScope {
      public:
        BuildScope();
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;
    };
    static bool Building();
    // True between the end of the draw phase and the next frame (end-of-frame coroutines).
    static bool InEndOfFrame();
    // True while a frame runs; false at the boundary (scene loads, test code between frames).
    static bool InFrame();

  private:
    friend class GameObject;
    friend class Component;
    friend class SceneManager;
    friend void DontDestroyOnLoad(GameObject*);
    friend void Destroy(GameObject*);
    friend void Destroy(Component*);
    friend GameObject* Instantiate(const GameObject*, Transform*);
    static GameObject* CloneTree(const GameObject* original, Transform* parent, bool isRoot);
    static void RegisterComponent(Component* c);
    static void ForgetComponent(Component* c);
    static void ActivateNew(Component* c);
    static void RequestDestroy(GameObject* o);
    static void RequestDestroy(Component* c);
    static void Deactivated(Component* c);
    static void RunHooks(FramePhase phase);
    static void StartPending();
    static void UpdateAll(bool late);
    static void ProcessDestroys();
    static void TearDown(GameObject* root, std::unordered_set<GameObject*>& dead);
    static void LoadSceneNow(const std::string& name, int index);
};
