#pragma once
// Clips the drawing and the hit test of an element's children to its rectangle (a scroll view's
// viewport).

#include "platform/core/Component.h"

class RectMask2D : public Cloneable<RectMask2D> {};
