#include "lab/SlimeSimulatorScene.h"

#include "lab/Cell.h"
#include "lab/LabMainScreen.h"
#include "lab/LabScreens.h"
#include "lab/UIASMR.h"
#include "lab/UICreate.h"
#include "lab/UISimulator.h"
#include "lab/UISound.h"
#include "lab/UISplash.h"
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

// Back from anywhere in the lab: a screen returns to the main screen, the main screen goes home.
void LabBack(const Ref<SlimeController>& controller) {
    SlimeController* c = controller.get();
    if (!c) return;
    if (c->m_state == SlimeController::UI_STATE::MAIN) {
        if (LabMainScreen* home = LabMainScreen::instance.get()) home->HomeButtonClicked();
    } else if (c->m_state != SlimeController::UI_STATE::DIALOG) {
        if (c->m_state == SlimeController::UI_STATE::SIMULATOR)
            if (auto* s = c->m_uiSimulator ? c->m_uiSimulator->GetComponent<UISimulator>() : nullptr)
                return s->onClickBack();
        c->showUI(SlimeController::UI_STATE::MAIN);
    }
}

}  // namespace

void BuildSlimeSimulatorScene() {
    RegisterSimulatorResources();
    // The visit counts, and the preset list is there before the strip is first shown.
    Global::loadData();
    SceneShell& shell = SceneShell::Create({.sortingOrder = 10, .backdrop = ""});
    FullScreenSlimeCamera(kCream);
    SlimeBody body = SlimeBodyPrefab(nullptr);
    body.grid->ChangeMaterial("food");
    body.grid->ChangeTexture("0");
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
