#include "slime/SlimeBodyPrefab.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshFilter.h"
#include "slime/ResMgr.h"
#include "slime/SlimeController.h"
#include "slime/SlimeRenderer.h"
#include "slime/VectorGrid.h"

void ApplySlimeSceneValues(VectorGrid& g) {
    g.m_RenderMode = VectorGrid::RenderMode::Plane;
    g.m_GridScale = kSlimeGridScale;
    g.m_GridHeight = 95;
    g.m_ThickLineSpawnColor = Color::white();
    g.m_ThinLineSpawnColor = Color::white();
    // At the default 0.28 the finest in-plane ripple grows a little each frame under steady
    // pushing and the sheet flies apart; 0.2 keeps every ripple damped.
    g.m_SpringStiffness = 0.2f;
    // The springs only pull, and they stop when the settling time after a release runs out, so the
    // body must be home by then. Neighbour springs alone spread a tangle out over twenty seconds on
    // a grid this size; anchors on every third row and column ten times the default bring every
    // point back within a few seconds; a scribble still dents and drags the slime plainly.
    g.m_LooseSpringStiffness = 0.02f;
    g.m_LooseSpringInterval = 3;
    g.m_ColorRevertEnabled = true;
    g.m_ColorRevertDelay = 10.f;
    g.m_ColorRevertSpeed = 0.03f;
}

Camera* FullScreenSlimeCamera(Color background) {
    // One camera frames the slime and the world: a second one seeing the same layers would draw the
    // slime again, framed its own way, at twice the cost.
    Camera* camera = Camera::main();
    if (!camera || camera->gameObject->tag != "MainCamera") {
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->transform->localPosition = {0, 0, -10};
        camera = cam->AddComponent<Camera>();
    }
    camera->orthographicSize = 95.f * kSlimeGridScale * 0.5f * 0.96f;
    camera->backgroundColor = background;
    return camera;
}

SlimeBody SlimeBodyPrefab(const std::function<void(SlimeController&)>& modes, Vector3 position) {
    Engine::BuildScope scope;
    SlimeBody b;
    b.controllerObject = GameObject::Create("SlimeController");
    b.controller = b.controllerObject->AddComponent<SlimeController>();
    if (modes) modes(*b.controller);
    auto* squish = b.controllerObject->AddComponent<AudioSource>();
    squish->clip = ResMgr::GetAudio("Squish");
    squish->loop = true;
    squish->volume = 0.8f;
    b.controller->m_audio = squish;

    b.gridObject = GameObject::Create("VectorGrid");
    b.gridObject->transform->localPosition = position;
    b.grid = b.gridObject->AddComponent<VectorGrid>();
    ApplySlimeSceneValues(*b.grid);
    b.grid->_SlimeController = b.controllerObject;
    b.gridObject->AddComponent<MeshFilter>();
    b.renderer = b.gridObject->AddComponent<SlimeRenderer>();
    b.grid->m_meshRenderer = b.renderer;
    b.controller->m_VectorGrid = b.grid;
    // Classic play switches the collider on while a finger is down.
    auto* box = b.gridObject->AddComponent<BoxCollider2D>();
    const bool bowl =
        b.controller->MySlimeMode || b.controller->QuestSlimeMode || b.controller->GuessSlimeGameplay;
    box->size = bowl ? Vector2{30.f, 30.f} * kSlimeGridScale : Vector2{55.f, 95.f} * kSlimeGridScale;
    box->SetEnabled(false);
    return b;
}
