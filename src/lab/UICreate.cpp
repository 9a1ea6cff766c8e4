/*
 * Keeps the choices for a new slime as indices and applies each one to the live slime as it is
 * made, so the preview and the stored preset draw on the same tables. OnEnable resets the choices;
 * the click handlers then move an index, update the controller or its grid, and redraw the step,
 * names or markers. Made turns the indices into a SlimeInfo, which onClickComplete puts in the
 * shared preset list. A controller, grid or widget that is absent skips only its own part of the
 * work.
 */
#include "lab/UICreate.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "slime/ResMgr.h"
#include "slime/SlimeController.h"
#include "slime/VectorGrid.h"

void UICreate::OnEnable() {
    SetShown(m_dlgQuit, false);
    SetShown(m_dlgComplete, false);
    // Colour and effect start at -1, meaning none chosen. Condition and sound start at 0 because
    // Made indexes its tables with them directly, so they need a valid entry from the outset.
    m_nStep = 0, m_nMatIndex = 0, m_nColorIndex = -1, m_nEffectIndex = -1, m_nSoundIndex = 0;
    if (SlimeController* c = m_SlimeController.get()) {
        c->m_color = Color::white();
        c->m_fReadyDelay = 10.f;
        if (VectorGrid* g = c->m_VectorGrid.get()) {
            g->ChangeMaterial("food");
            g->SetEffect(-1, false);
        }
    }
    // Going through the click handler sets delay, springiness, damping and texture in one place;
    // its m_fDelays entry replaces the 10 set above.
    onClickMat(0);
    Mark(m_colorThumbs, -1);
    Mark(m_effectThumbs, -1);
    ShowSound();
    ShowStep();
}

// Tabs may be opened in any order, and the choices made on other steps stay as they are. The range
// check matters because ShowStep indexes its arrays with m_nStep.
void UICreate::onClickTab(int nTab) {
    if (nTab < 0 || nTab >= kSteps) return;
    m_nStep = nTab;
    ShowStep();
}

// One index reads three parallel tables, so they must have the same length; only m_fDelays is
// checked here. The grid is reset to white, while the paint colour on the controller is left
// alone.
void UICreate::onClickMat(int nIndex) {
    if (nIndex < 0 || nIndex >= static_cast<int>(m_fDelays.size())) return;
    m_nMatIndex = nIndex;
    const auto i = static_cast<std::size_t>(nIndex);
    if (SlimeController* c = m_SlimeController.get()) {
        c->m_fReadyDelay = m_fDelays[i];
        if (VectorGrid* g = c->m_VectorGrid.get()) {
            g->m_RestDistanceScalar = m_RestDistanceScalar[i];
            g->m_VelocityDamping = m_VelocityDamping[i];
            g->ChangeTexture("0");
            g->Reset(Color::white());
        }
    }
    Mark(m_matThumbs, nIndex);
}

// A negative index clears the choice and paints white; one past the table is ignored. Only the
// controller's colour changes here, the grid is not reset. Index 0, for example, gives
// "#0FA083FF".
void UICreate::onClickColor(int nIndex) {
    if (nIndex >= static_cast<int>(m_color.size())) return;
    m_nColorIndex = nIndex < 0 ? -1 : nIndex;
    Color c = Color::white();
    if (m_nColorIndex >= 0) TryParseHtmlString(m_color[static_cast<std::size_t>(m_nColorIndex)], c);
    if (SlimeController* controller = m_SlimeController.get()) controller->m_color = c;
    Mark(m_colorThumbs, m_nColorIndex);
}

void UICreate::onClickEffect(int nIndex) {
    m_nEffectIndex = nIndex < 0 ? -1 : nIndex;
    if (SlimeController* c = m_SlimeController.get())
        if (VectorGrid* g = c->m_VectorGrid.get()) g->SetEffect(m_nEffectIndex, false);
    Mark(m_effectThumbs, m_nEffectIndex);
}

void UICreate::onClickPre() {
    if (m_nSoundIndex > 0) --m_nSoundIndex;
    ShowSound();
}

void UICreate::onClickNext() {
    if (m_nSoundIndex + 1 < static_cast<int>(m_audios.size())) ++m_nSoundIndex;
    ShowSound();
}

// With four steps, step 2 moves on to 3; at step 3 the test 3 + 1 < 4 fails and the completion
// dialog opens instead.
void UICreate::onClickContinue() {
    if (m_nStep + 1 < kSteps) {
        ++m_nStep;
        return ShowStep();
    }
    SetShown(m_dlgComplete, true);
    if (SlimeController* c = m_SlimeController.get()) c->showUI(SlimeController::UI_STATE::DIALOG);
}

void UICreate::onClickRefresh() {
    if (m_nStep > 0) --m_nStep;
    ShowStep();
}

SlimeInfo UICreate::Made() const {
    SlimeInfo s;
    s.m_nTexture = 0;
    const auto mat = static_cast<std::size_t>(m_nMatIndex);
    s.m_fRestDistanceScalar = m_RestDistanceScalar[mat];
    s.m_fVelocityDamping = m_VelocityDamping[mat];
    s.m_fDelay = m_fDelays[mat];
    s.m_strMaterial = "food";
    // Alpha 0 stands for no colour: UISimulator::ApplyPreset turns such a code into white, so the
    // preset shows its plain texture.
    s.m_strColor = m_nColorIndex >= 0 ? m_color[static_cast<std::size_t>(m_nColorIndex)] : "#FFFFFF00";
    s.m_nEffect = m_nEffectIndex;
    // Stores the clip's key from m_audios, not the display name. m_audios and m_strSound share an
    // index, so entry 1 is "waves" here and "Water" on screen.
    s.m_strSound = m_audios[static_cast<std::size_t>(m_nSoundIndex)];
    s.m_strThumb = "food0";
    return s;
}

void UICreate::onClickComplete() {
    if (Global::m_slimeData) {
        auto& list = Global::m_slimeData->m_slimeList;
        // The insert comes before the strip is opened, since UISimulator builds its cells from
        // this list when enabled. At the front, the new slime is also the one it applies first.
        list.insert(list.begin(), Made());
        Global::saveData();
    } else {
        Log::WarnOnce("UICreate.list", "UICreate: no preset list loaded to add the new slime to");
    }
    if (SlimeController* c = m_SlimeController.get()) c->showUI(SlimeController::UI_STATE::SIMULATOR);
    SetShown(m_dlgComplete, false);
}

// The back key arrives here too, through LabBack, which does nothing in the DIALOG state.
void UICreate::onClickClose() {
    SetShown(m_dlgQuit, true);
    if (SlimeController* c = m_SlimeController.get()) c->showUI(SlimeController::UI_STATE::DIALOG);
}

void UICreate::onClickDlgQuit() {
    SetShown(m_dlgQuit, false);
    if (SlimeController* c = m_SlimeController.get()) c->showUI(SlimeController::UI_STATE::MAIN);
}

void UICreate::onClickDlgCancel() {
    // Uses setState where the other handlers use showUI. The choices made so far live in fields
    // that OnEnable resets, so cancelling must not enable the screen anew.
    if (SlimeController* c = m_SlimeController.get()) c->setState(SlimeController::UI_STATE::CREATE);
    SetShown(m_dlgQuit, false);
}

void UICreate::ShowStep() {
    const auto step = static_cast<std::size_t>(m_nStep);
    for (std::size_t i = 0; i < kSteps; ++i) {
        SetShown(m_tabPanels[i], i == step);
        if (GameObject* tab = m_tabButtons[i].get()) {
            const float s = i == step ? kChosenScale : 1.f;
            tab->transform->localScale = {s, s, 1};
        }
    }
    if (Text* t = m_txtTitle.get()) t->text = kTitles[step];
    if (Text* t = m_txtContent.get()) t->text = kHelp[step];
}

// The carousel's three names, and the squish taking the chosen sound so the player hears it.
void UICreate::ShowSound() {
    const int n = static_cast<int>(m_strSound.size());
    // Out of range gives an empty name, so the carousel shows a blank before the first sound and
    // after the last.
    auto name = [&](int i) {
        return i >= 0 && i < n ? m_strSound[static_cast<std::size_t>(i)] : std::string();
    };
    if (Text* t = m_preText.get()) t->text = name(m_nSoundIndex - 1);
    if (Text* t = m_curText.get()) t->text = name(m_nSoundIndex);
    if (Text* t = m_nextText.get()) t->text = name(m_nSoundIndex + 1);
    if (SlimeController* c = m_SlimeController.get())
        if (AudioSource* squish = c->m_audio.get())
            if (auto clip = ResMgr::GetAudio(m_audios[static_cast<std::size_t>(m_nSoundIndex)]))
                squish->clip = clip;
}

// A chosen index of -1 matches no thumb, which brings them all back to normal size.
void UICreate::Mark(const std::vector<Ref<GameObject>>& thumbs, int chosen) {
    for (int i = 0; i < static_cast<int>(thumbs.size()); ++i)
        if (GameObject* o = thumbs[static_cast<std::size_t>(i)].get()) {
            const float s = i == chosen ? kChosenScale : 1.f;
            o->transform->localScale = {s, s, 1};
        }
}

void UICreate::SetShown(const Ref<GameObject>& o, bool on) {
    if (GameObject* g = o.get()) g->SetActive(on);
}
