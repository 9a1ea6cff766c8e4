#pragma once
// Scatters decoration copies over the slime grid's points. Each placement replaces the holder
// object "Effect" (a root object at the grid's place) and ties every copy to the point it landed
// on; the grid's mesh update then carries the copies along with the surface.

#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/render/Texture.h"

class VectorGrid;

class SlimeDecorations {
  public:
    static inline const std::string kHolderName = "Effect";

    struct Request {
        Prefab decoration;                 // the template to copy (may be empty: nothing is placed)
        int tries = 70;                    // random cells drawn; a cell that is taken loses its try
        bool fFull = false;                // false: the lowest third of the rows stays bare
        bool tint = false;                 // copies take the COLOR_EFFECT tints in turn
        std::shared_ptr<Texture> texture;  // main texture of each copy, when given
        bool replace = true;               // destroy the old holder and untie every point first
    };

    // Runs a placement; returns the new holder, or nullptr when nIndex < 0 removed everything.
    static GameObject* Place(VectorGrid& grid, int nIndex, const Request& request);
    // Destroys the holder found by name (at the end of the frame), if any.
    static void RemoveHolder();

  private:
    static GameObject* MakeHolder(VectorGrid& grid);
    static void Decorate(GameObject* copy, const Request& request, int tintIndex);
};
