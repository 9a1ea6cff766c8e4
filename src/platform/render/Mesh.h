#pragma once
// A dynamic triangle mesh: positions, vertex colours, texture coordinates, triangles, normals and
// bounds, in the object's local space. The slime rewrites it every frame, so the arrays are plain
// vectors that callers fill in place.

#include <vector>

#include "platform/core/Math.h"

struct Bounds {
    Vector3 center;
    Vector3 extents;
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    Vector3 size() const { return extents * 2.f; }
};

class Mesh {
  public:
    std::vector<Vector3> vertices;
    std::vector<Color> colors;
    std::vector<Vector2> uv;
    std::vector<int> triangles;  // three vertex indexes per triangle
    std::vector<Vector3> normals;
    Bounds bounds;

    void Clear();
    // Smooth vertex normals from the triangles (area-weighted face normals, normalised).
    void RecalculateNormals();
    void RecalculateBounds();
    // Bumped by every change that a renderer should notice.
    void MarkChanged() { ++version_; }
    unsigned version() const { return version_; }

  private:
    unsigned version_ = 0;
};
