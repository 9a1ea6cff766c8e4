/*
 * Keeps the creation-ordered list of live renderers that the draw pass walks; constructors append
 * to it and the destructor removes.
 */
#include "platform/render/Renderer.h"

#include <algorithm>

namespace {
std::vector<Renderer*>& Registry() {
    static auto* all = new std::vector<Renderer*>;  // outlives every renderer, even at exit
    return *all;
}
}  // namespace

Renderer::Renderer() {
    Registry().push_back(this);
}

Renderer::Renderer(const Renderer& other)
    : Component(other),
      sortingOrder(other.sortingOrder),
      material(other.material ? std::make_shared<Material>(*other.material) : std::make_shared<Material>()) {
    // Copying runs this constructor instead of the default one, so it must register the copy
    // itself or the copy would never be drawn.
    Registry().push_back(this);
}

Renderer::~Renderer() {
    std::erase(Registry(), this);
}

const std::vector<Renderer*>& Renderer::All() {
    return Registry();
}
