#pragma once
// The scene registry: builder functions by name, in build order. A builder is the code form of a
// scene file: it creates the scene's objects, adds their components and sets their fields. Loading
// takes effect at the end of the current frame, so the frame that asked finishes normally.

#include <functional>
#include <string>
#include <vector>

class Scene;

using SceneBuilder = std::function<void()>;
// Says whether the scene of that name can be built now (its files are there, say).
using SceneLoadGate = std::function<bool(const std::string& name)>;

class SceneManager {
  public:
    // Adds a scene at the next build position (registering a known name again replaces its builder).
    static void Register(const std::string& name, SceneBuilder builder);
    static bool Exists(const std::string& name);
    static int BuildIndexOf(const std::string& name);  // -1 when unknown
    static const std::vector<std::string>& SceneNames();
    static void ClearRegistry();

    // Asks for a scene change at the frame boundary. An unknown name or position is logged and ignored.
    static void LoadScene(const std::string& name);
    static void LoadScene(int buildIndex);
    static Scene& GetActiveScene();
    static int sceneCountInBuildSettings() { return static_cast<int>(SceneNames().size()); }

    // The load waiting for the end of this frame, if any (empty name when none).
    static const std::string& PendingLoad();

    // While `gate` refuses a requested scene the load stays pending and the current scene (its
    // loading screen, usually) keeps running; it is asked again at every frame boundary. The web
    // build holds scenes this way until their data has downloaded. An empty gate lets all through.
    static void SetLoadGate(SceneLoadGate gate);

  private:
    friend class Engine;
    static SceneBuilder BuilderOf(const std::string& name);
};
