#include "lab/SlimeSimulatorScene.h"

#include <algorithm>

#include "lab/Cell.h"
#include "lab/LabMainScreen.h"
#include "lab/LabScreens.h"
#include "lab/UIASMR.h"
#include "lab/UICreate.h"
#include "lab/UISimulator.h"
#include "lab/UISound.h"
#include "lab/UISplash.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "scenekit/SceneKit.h"
#include "slime/Global.h"
#include "slime/ResMgr.h"
#include "slime/SlimeBodyPrefab.h"
#include "slime/SlimeController.h"
#include "slime/VectorGrid.h"

using namespace SceneKit;

void RegisterSimulatorResources() {
    ResMgr::RegisterMaterial("food", [] {
        auto m = std::make_shared<Material>();
        m->name = "food";
        return m;
    });
    ResMgr::RegisterTemplate(ResMgr::kTemplateFolder + "Cell", CellPrefab);
}

namespace {

constexpr int kLabGridHeight = 95;  // the body's rows (SlimeBodyPrefab); its columns follow the screen

template <class Screen>
Screen* ScreenOf(const Ref<GameObject>& root) {
    return root ? root->GetComponent<Screen>() : nullptr;
}

// The back key does what each screen's own back or close button does; on the main screen it goes
// home. Dialogs are the shell's pop-ups, closed before this is asked.
void LabBack(const Ref<SlimeController>& controller) {
    SlimeController* c = controller.get();
    if (!c) return;
    using State = SlimeController::UI_STATE;
    switch (c->m_state) {
        case State::MAIN:
            if (LabMainScreen* home = LabMainScreen::instance.get()) home->HomeButtonClicked();
            break;
        case State::SIMULATOR:
            if (auto* s = ScreenOf<UISimulator>(c->m_uiSimulator)) s->onClickBack();
            break;
        case State::CREATE:
            if (auto* s = ScreenOf<UICreate>(c->m_uiCreate)) s->onClickClose();
            break;
        case State::ASMR:
            if (auto* s = ScreenOf<UIASMR>(c->m_uiASMR)) s->onClickClose();
            break;
        case State::SOUND:
            if (auto* s = ScreenOf<UISound>(c->m_uiSound)) s->onClickClose();
            break;
        case State::DIALOG:
            break;
    }
}

// The lab's slime takes the screen's shape with a whole number of points across, so on most
// screens it comes out a little narrower than the view: its points run from half a step left of
// centre. Centred, with the camera closed in until its last column reaches the sides, it fills
// the screen with no strip of background beside it.
Vector3 FitCameraToScreenShapedGrid(Camera& camera) {
    if (Screen::height <= 0 || Screen::width <= 0) return {};
    const int columns = Screen::width * kLabGridHeight / Screen::height;
    const float halfWidth = kSlimeGridScale * static_cast<float>(columns - 1) * 0.5f;
    const float aspect = static_cast<float>(Screen::width) / static_cast<float>(Screen::height);
    camera.orthographicSize = std::min(camera.orthographicSize, halfWidth / aspect);
    return {kSlimeGridScale * 0.5f, kSlimeGridScale * 0.5f, 0.f};
}

}  // namespace

void BuildSlimeSimulatorScene() {
    RegisterSimulatorResources();
    // The visit counts, and the preset list is there before the strip is first shown.
    Global::loadData();
    SceneShell& shell = SceneShell::Create({.sortingOrder = 10, .backdrop = ""});
    Camera* camera = FullScreenSlimeCamera(kCream);
    SlimeBody body = SlimeBodyPrefab(nullptr, camera ? FitCameraToScreenShapedGrid(*camera) : Vector3{});
    body.grid->ChangeMaterial("food");
    body.grid->ChangeTexture("5");  // the lab opens on its most colourful slime
    SlimeController& c = *body.controller;
    c.m_bSound = true;

    auto* home = GameObject::Create("LabMainScreen")->AddComponent<LabMainScreen>();
    home->bb = shell.BannerCaller();
    Transform* canvas = shell.canvas();
    c.m_uiMain = LabScreens::Main(canvas, c);
    c.m_uiSimulator = LabScreens::Simulator(canvas, c)->gameObject;
    c.m_uiCreate = LabScreens::Create(canvas, c)->gameObject;
    c.m_uiASMR = LabScreens::Asmr(canvas, c)->gameObject;
    c.m_uiSound = LabScreens::Sound(canvas, c)->gameObject;
    c.m_uiRate = LabScreens::Rate(canvas, c);
    LabScreens::Splash(canvas, c);
    home->FadeImage = shell.Loading().root;
    Ref<SlimeController> ref = body.controller;
    shell.backAction = [ref] { LabBack(ref); };
}
