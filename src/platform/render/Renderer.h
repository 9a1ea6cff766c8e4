#pragma once
// Base of everything drawn in the world (meshes, sprites, particles). The draw pass collects the
// active renderers and draws them back to front: by sortingOrder, then by distance from the camera.

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Material.h"

class Camera;

class Renderer : public Component {
  public:
    // Every renderer registers itself here for the draw pass (creation order).
    Renderer();
    Renderer(const Renderer& other);  // a copy gets its own copy of the material
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer() override;
    static const std::vector<Renderer*>& All();

    int sortingOrder = 0;
    // The renderer's own material instance.
    std::shared_ptr<Material> material = std::make_shared<Material>();
    // Draws this renderer through `camera` (called by the draw pass).
    virtual void Render(const Camera& camera) = 0;
};
