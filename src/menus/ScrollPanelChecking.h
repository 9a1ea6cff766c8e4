#pragma once
// A pager that behaves exactly like HorizontalScrollSnap but starts by itself: it registers itself
// as `instance` when created and initialises itself, with its own `Random`, when its scene starts.
// Scenes use it for a pager that no Slider fills.

#include "menus/HorizontalScrollSnap.h"

class ScrollPanelChecking : public HorizontalScrollSnap {
  public:
    static inline Ref<ScrollPanelChecking> instance;
    // Start on a random page.
    bool Random = false;

    void Awake() override { instance = this; }
    void Start() override { Initialize(Random); }
};
