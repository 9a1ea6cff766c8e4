/*
 * Clears the old decorations, makes a new holder at the grid's place, then draws random cells and
 * puts a copy on each free one. The link from point to copy serves twice: it marks the cell as
 * taken and lets the grid find the copy later.
 */
#include "slime/SlimeDecorations.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "slime/Global.h"
#include "slime/ResMgr.h"
#include "slime/VectorGrid.h"

void SlimeDecorations::RemoveHolder() {
    if (GameObject* old = GameObject::Find(kHolderName)) Destroy(old);
}

GameObject* SlimeDecorations::Place(VectorGrid& grid, int nIndex, const Request& request) {
    if (request.replace) {
        // The old holder must go before the new one is made, because it is found by a name they
        // share.
        RemoveHolder();
        if (nIndex < 0) return nullptr;
        // Points still tied to old copies would count as taken and cost the new placement its
        // tries.
        grid.data().ClearEffects();
    }
    GameObject* holder = MakeHolder(grid);
    VectorGridData& data = grid.data();
    if (!request.decoration) {
        Log::WarnOnce("SlimeDecorations.template", "Slime decorations: no template to place");
        return holder;
    }
    if (data.empty()) return holder;
    // With 95 rows this gives 31, so rows 0 to 30 stay bare.
    const int firstRow = request.fFull ? 0 : data.height() / 3;
    int tint = 0;
    for (int n = 0; n < request.tries; ++n) {
        const int x = Random::Range(0, data.width());
        const int y = Random::Range(firstRow, data.height());
        VectorGridPoint point = grid.m_VectorGridPoints(x, y);
        if (point.m_objEffect()) continue;  // the cell is taken: this try is lost
        GameObject* copy = Instantiate(request.decoration, holder->transform);
        if (!copy) continue;
        point.m_objEffect(copy);
        // Only a placed copy moves the tint on, so the order is 1, 2, 0, 1 however many tries are
        // lost.
        tint = (tint + 1) % 3;
        Decorate(copy, request, tint);
    }
    return holder;
}

// The holder sits where the grid is (turned and scaled like it), so a point's local position is
// also its decoration's position inside the holder.
GameObject* SlimeDecorations::MakeHolder(VectorGrid& grid) {
    GameObject* holder = GameObject::Create(kHolderName);
    holder->transform->SetPosition(grid.transform->position());
    holder->transform->SetRotation(grid.transform->rotation());
    // The holder has no parent, so the grid's world scale can serve as its local scale.
    holder->transform->localScale = grid.transform->lossyScale();
    return holder;
}

void SlimeDecorations::Decorate(GameObject* copy, const Request& request, int tintIndex) {
    Renderer* r = copy->GetComponentInChildren<Renderer>(true);
    if (!r) return;
    if (request.tint) {
        Color c;  // a code that does not parse leaves the tint transparent black
        TryParseHtmlString(Global::COLOR_EFFECT[static_cast<size_t>(tintIndex)], c);
        r->material->SetColor("_TintColor", c);
    }
    if (request.texture) {
        r->material->mainTexture = request.texture;
        if (auto* s = dynamic_cast<SpriteRenderer*>(r)) {
            s->sprite = Sprite::Create(request.texture, request.texture->name);
            // Fitting scales the whole copy, so it is left out when the renderer sits on a child.
            if (s->gameObject == copy) ResMgr::FitDecoration(*copy);
        }
    }
}
