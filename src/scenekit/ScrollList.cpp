/*
 * Assembles a scroll list from a fixed-size clipping view and a grid of cells under it. The
 * ScrollRect on the view moves the content, which is what the caller gets back to fill.
 */
#include "scenekit/ScrollList.h"

#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UIFactory.h"

namespace SceneKit {

GameObject* ScrollList(Transform* parent, const ScrollListDef& def) {
    // The image is clear and has no sprite: it is there to catch drags, not to be seen.
    Image* view =
        UIFactory::CreateImage(def.name, parent, def.position, def.viewSize, nullptr, Color::clear());
    view->gameObject->AddComponent<RectMask2D>();
    GameObject* content = UIFactory::CreateElement(def.name + "Content", view->transform);
    auto* rt = content->GetComponent<RectTransform>();
    // Anchor and pivot share the top centre, so the top edge stays put while added rows extend the
    // content downwards.
    rt->anchorMin = rt->anchorMax = {0.5f, 1.f};
    rt->pivot = {0.5f, 1.f};
    rt->SetAnchoredPosition({0, 0});
    auto* grid = content->AddComponent<GridLayoutGroup>();
    grid->cellSize = def.cell;
    grid->spacing = def.spacing;
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = def.columns;
    grid->padding.top = def.padding;
    grid->padding.bottom = def.padding;
    // The height follows the rows. With the default sizes nine items need 3 * 180 + 2 * 14 + 2 * 6
    // = 580 and fit the 680 view; a tenth starts a fourth row, which makes 774, and the list
    // scrolls.
    grid->fitToContent = true;
    auto* scroll = view->gameObject->AddComponent<ScrollRect>();
    scroll->content = rt;
    scroll->viewport = view->rectTransform();
    scroll->horizontal = false;
    scroll->vertical = true;
    return content;
}

}  // namespace SceneKit
