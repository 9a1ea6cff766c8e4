#pragma once
// A loaded scene: its name, its build position and the objects it owns. The engine keeps two: the
// active scene, replaced by every load, and the persistent one that DontDestroyOnLoad moves into.

#include <memory>
#include <string>
#include <vector>

class GameObject;

class Scene {
  public:
    Scene(std::string name, int buildIndex) : name(std::move(name)), buildIndex(buildIndex) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string name;
    const int buildIndex;

    std::vector<GameObject*> GetRootGameObjects() const;
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    bool isLoaded() const { return true; }

  private:
    friend class GameObject;
    friend class Engine;
    std::vector<std::unique_ptr<GameObject>> objects_;
};
