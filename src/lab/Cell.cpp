/*
 * Builds a preset entry and fills it later. CellPrefab assembles the button, thumbnail and badge
 * and connects them to a Cell that has no preset yet; SetInfo then supplies the preset, the owner
 * and the index. A tap runs back through onClick, which hands that index to the owning
 * UISimulator.
 */
#include "lab/Cell.h"

#include "lab/UISimulator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/render/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "slime/ResMgr.h"

void Cell::SetInfo(const SlimeInfo& info, UISimulator* parent, int nIndex) {
    m_info = info;
    m_parent = parent;
    m_nIndex = nIndex;
    if (Image* thumb = m_thumb.get()) {
        thumb->sprite = ResMgr::GetSprite(info.m_strThumb);
        // Alpha only decides whether the preset's colour is used; the tint itself is made opaque,
        // so a colour with alpha 0.5 still gives a solid tint.
        Color tint = Color::white();
        // A preset without colour (alpha 00) shows its thumbnail as it is.
        if (Color c; TryParseHtmlString(info.m_strColor, c) && c.a > 0) tint = {c.r, c.g, c.b, 1.f};
        thumb->color = tint;
    }
    if (Image* badge = m_thumbEffect.get()) {
        // Negative means no decoration, while 0 is a real one and loads img_eff0. SetActive runs
        // in both cases, so a cell that is filled again drops its old badge.
        const bool shown = info.m_nEffect >= 0;
        badge->gameObject->SetActive(shown);
        if (shown) badge->sprite = ResMgr::GetSprite("img_eff" + std::to_string(info.m_nEffect));
    }
}

void Cell::onClick() {
    // Without an owner a tap does nothing.
    if (UISimulator* p = m_parent.get()) p->onClickFood(m_nIndex);
}

// The cell itself is a plain element that the strip scales; its button presses in on its own.
GameObject* CellPrefab(Transform* parent) {
    GameObject* root = UIFactory::CreateElement("Cell", parent, {}, {Cell::kStep, Cell::kStep});
    Button* button = UIFactory::CreateButton("CellButton", root->transform, {}, {Cell::kSize, Cell::kSize},
                                             Resources::LoadSprite("RoundYellow"));
    button->transition = Selectable::Transition::Scale;
    button->pressedScale = 0.9f;
    button->GetComponent<Image>()->color = Color(1.f, 1.f, 1.f, 0.85f);
    Image* thumb =
        UIFactory::CreateImage("Thumb", button->transform, {}, {Cell::kThumbSize, Cell::kThumbSize});
    thumb->preserveAspect = true;
    thumb->raycastTarget = false;
    Image* badge = UIFactory::CreateImage("ThumbEffect", button->transform, {30, -30}, {44, 44});
    badge->preserveAspect = true;
    badge->raycastTarget = false;
    badge->gameObject->SetActive(false);
    auto* cell = root->AddComponent<Cell>();
    cell->m_button = button;
    cell->m_thumb = thumb;
    cell->m_thumbEffect = badge;
    Ref<Cell> ref = cell;
    button->onClick.AddListener([ref] { ref->onClick(); });
    return root;
}
