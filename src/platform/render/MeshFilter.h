#pragma once
// Holds the mesh that the MeshRenderer on the same object draws.

#include <memory>

#include "platform/core/Component.h"
#include "platform/render/Mesh.h"

class MeshFilter : public Cloneable<MeshFilter> {
  public:
    std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();
};
