/*
 * Turns the stored presets into a row of cells and puts the picked one on the slime. Enabling the
 * screen rebuilds the row and applies entry 0; later picks come in through onClickFood, which uses
 * the same index for the list and the cells. Changes made to the list while the strip is open
 * don't appear until it is rebuilt.
 */
#include "lab/UISimulator.h"

#include "lab/Cell.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "slime/Global.h"
#include "slime/ResMgr.h"
#include "slime/SlimeController.h"
#include "slime/VectorGrid.h"

void UISimulator::OnEnable() {
    BuildCells();
    // Without cells nothing is applied: the slime keeps its look and m_nChosen stays -1.
    if (!m_contentsList.empty()) onClickFood(0);
}

void UISimulator::BuildCells() {
    // Clearing first keeps a second enabling from adding a duplicate row.
    ClearCells();
    GameObject* content = m_transContent.get();
    if (!Global::m_slimeData || !content) {
        Log::WarnOnce("UISimulator.list", "UISimulator: no preset list loaded or no strip to show it in");
        return;
    }
    const Prefab cell = ResMgr::GetCell("Cell");
    if (!cell) return;
    const auto& list = Global::m_slimeData->m_slimeList;
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        GameObject* o = Instantiate(cell, content->transform);
        o->name = "Cell" + std::to_string(i);
        auto* rt = o->GetComponent<RectTransform>();
        rt->anchorMin = rt->anchorMax = {0.f, 0.5f};
        rt->pivot = {0.5f, 0.5f};  // the chosen cell grows about its middle
        // The pivot is the cell's middle, hence the half step: cell 0 sits at 0.5 steps and cell 2
        // at 2.5. With three cells the content is 3 steps wide, leaving half a step at either end.
        rt->SetAnchoredPosition({Cell::kStep * (static_cast<float>(i) + 0.5f), 0.f});
        o->transform->localScale = {1, 1, 1};
        Cell* c = o->GetComponent<Cell>();
        c->SetInfo(list[static_cast<std::size_t>(i)], this, i);
        m_contentsList.push_back(c);
    }
    if (auto* rt = content->GetComponent<RectTransform>())
        rt->sizeDelta = {Cell::kStep * static_cast<float>(list.size()), Cell::kStep};
}

void UISimulator::ClearCells() {
    for (const Ref<Cell>& c : m_contentsList)
        if (Cell* cell = c.get()) Destroy(cell->gameObject);
    m_contentsList.clear();
    m_nChosen = -1;
}

void UISimulator::ApplyPreset(SlimeController& controller, const SlimeInfo& info) {
    // The start colour has alpha 0, so an unreadable code takes the same path to white as a preset
    // without colour.
    Color colour(1, 1, 1, 0);
    TryParseHtmlString(info.m_strColor, colour);  // a broken code keeps the start colour
    // Without colour (alpha 0) the slime shows its texture as it is: painting or resetting with a
    // clear colour would rub the slime itself away.
    if (colour.a <= 0.f) colour = Color::white();
    controller.m_color = colour;
    controller.m_fReadyDelay = info.m_fDelay;
    VectorGrid* grid = controller.m_VectorGrid.get();
    // Colour and delay are already on the controller here; without a grid the rest, including the
    // squish sound, is left unchanged.
    if (!grid) return;
    grid->m_RestDistanceScalar = info.m_fRestDistanceScalar;
    grid->m_VelocityDamping = info.m_fVelocityDamping;
    grid->ChangeMaterial(info.m_strMaterial);
    grid->ChangeTexture(std::to_string(info.m_nTexture));
    grid->SetEffect(info.m_nEffect, true);
    grid->Reset(colour);
    // Each preset squishes with its own sound.
    if (AudioSource* squish = controller.m_audio.get())
        if (auto clip = ResMgr::GetAudio(info.m_strSound)) squish->clip = clip;
}

// The index is checked against the stored list, not the cells. An index outside it leaves both the
// slime and the marked cell alone.
void UISimulator::onClickFood(int nIndex) {
    if (!Global::m_slimeData || nIndex < 0 ||
        nIndex >= static_cast<int>(Global::m_slimeData->m_slimeList.size()))
        return;
    if (SlimeController* c = m_SlimeController.get())
        ApplyPreset(*c, Global::m_slimeData->m_slimeList[static_cast<std::size_t>(nIndex)]);
    m_nChosen = nIndex;
    for (const Ref<Cell>& ref : m_contentsList)
        if (Cell* cell = ref.get()) {
            const float s = cell->m_nIndex == nIndex ? kChosenScale : 1.f;
            cell->transform->localScale = {s, s, 1};
        }
}

void UISimulator::onSwitchSound() {
    SlimeController* c = m_SlimeController.get();
    Toggle* toggle = m_togSound.get();
    if (!c || !toggle) return;
    c->m_bSound = toggle->isOn();
    // Muting leaves the clip in place, so ApplyPreset can still swap sounds while the switch is
    // off.
    if (AudioSource* squish = c->m_audio.get()) squish->mute = !c->m_bSound;
}

void UISimulator::onClickBack() {
    // The cells go before the screen changes; OnEnable builds them again from the list on the next
    // visit.
    ClearCells();
    if (SlimeController* c = m_SlimeController.get()) c->showUI(SlimeController::UI_STATE::MAIN);
}
