#include "platform/ui/RawImage.h"

#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIDrawContext.h"

void RawImage::Draw(const UIDrawContext& ctx) {
    ctx.DrawQuad(texture.get(), transform->localToWorldMatrix(), rectTransform()->rect(), uvRect,
                 DrawColor());
}
