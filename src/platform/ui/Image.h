#pragma once
// A sprite (or a plain colour without one) drawn in the element's rectangle. A Filled image shows
// only `fillAmount` of itself: a bar growing from one edge (Horizontal, Vertical) or a pie growing
// clockwise or counter-clockwise from one side (Radial360). fillAmount is clamped to 0..1 on every
// write, so a progress bar can be filled by plain addition.

#include <memory>

#include "platform/render/Sprite.h"
#include "platform/ui/Clamped01.h"
#include "platform/ui/Graphic.h"

class Image : public Cloneable<Image, Graphic> {
  public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // fillOrigin values: Horizontal 0 = left, 1 = right; Vertical 0 = bottom, 1 = top;
    // Radial360 0 = bottom, 1 = right, 2 = top, 3 = left.
    enum Origin { Left = 0, Right = 1, Bottom = 0, Top = 1 };
    enum RadialOrigin { RadialBottom = 0, RadialRight = 1, RadialTop = 2, RadialLeft = 3 };

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    Clamped01 fillAmount = 1.f;
    bool preserveAspect = false;

    // Sizes the rectangle to the sprite's pixel size.
    void SetNativeSize();
    void Draw(const UIDrawContext& context) override;

    // The drawn shape in local space with texture coordinates, as a fan (first point shared by all
    // triangles); empty when nothing shows. Exposed for tests of the fill geometry.
    void BuildShape(std::vector<Vector2>& points, std::vector<Vector2>& uvs) const;

  private:
    Rect DrawRect() const;
};
