#pragma once
// A drag handler on an interface element that owns a filled bar: the bar starts empty; dragging the
// element does nothing more (it only keeps the drag from reaching what lies under it).

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Image;

class DragController : public Component {
  public:
    Ref<Image> ProgressBarFront;

    void Start() override;
    bool HandlesPointer() const override { return true; }
    void OnBeginDrag(const PointerEventData&) override {}
    void OnDrag(const PointerEventData&) override {}
    void OnEndDrag(const PointerEventData&) override {}
};
