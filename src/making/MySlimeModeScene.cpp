/*
 * Builds the slime making scene in code and wires it to one SlimeMakingGamePlay. The builder
 * creates that controller early, and the helpers store the objects they make in its fields, which
 * is where the flow code looks for them. Control comes back through callbacks: buttons and
 * finished "In" tweens call the controller's methods. The order of the steps in the builder
 * matters, because the tool needs both the slime and the bar's fill, and the item rows must go
 * into the list in the order the controller indexes them.
 */
#include "making/MySlimeModeScene.h"

#include <string>

#include "making/GamePlayDrag.h"
#include "making/MySlimeCreated.h"
#include "making/MySlimeModeItems.h"
#include "making/MySlimeModeParts.h"
#include "making/PouringToolFollow.h"
#include "making/SlimeMakingEndPanel.h"
#include "making/SlimeMakingGamePlay.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Resources.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/tween/TweenAnimations.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenekit/SceneKit.h"
#include "slime/SlimeBodyPrefab.h"
#include "slime/SlimeController.h"
#include "slime/VectorGrid.h"
#include "state/SlimeDataManager.h"

using namespace SceneKit;
using namespace MySlimeModeParts;

namespace {

// Where the slime sits, and where the tool waits between pours (world units, camera 11.2 tall).
constexpr Vector3 kSlimeCentre{0, -1.f, 0};
// The z of -1 puts the tool in front of the table at -0.5 and the slime at 0, seen from a camera
// at -10.
constexpr Vector3 kToolHome{1.95f, 1.55f, -1};
// Orthographic size is half the visible height, so 5.6 shows world y from -5.6 to 5.6, and the
// slime's centre at y -1 sits 4.6 units above the bottom edge.
constexpr float kCameraHalfHeight = 5.6f;

Camera* MakingCamera() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    // Ten units back from the slime's plane. The tool at z -1 is then 9 units ahead of the camera,
    // the depth PouringToolFollow works out when it turns the pointer into a world position.
    cam->transform->localPosition = {0, 0, -10};
    auto* camera = cam->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = kCameraHalfHeight;
    camera->backgroundColor = kCream;
    return camera;
}

// The tablecloth with the bowl in it, in front of the slime: the bowl's open inside shows the slime
// as a round slime in the bowl and hides the corners of its square sheet (and any decoration that
// strays past the rim).
void Table() {
    GameObject* table = GameObject::Create("Table");
    // Shares the slime's x and y so that the bowl's opening lines up with it; a change to
    // kSlimeCentre moves both. The z lies between the slime at 0 and the tool at -1.
    table->transform->localPosition = {kSlimeCentre.x, kSlimeCentre.y, -0.5f};
    auto* cloth = table->AddComponent<SpriteRenderer>();
    cloth->sprite = Resources::LoadSprite("MakingTable");
    cloth->sortingOrder = 10;
}

// The slime's squash tweens, played while pouring and paused when the finger lifts.
void SquashTweens(GameObject* slime) {
    // Starts from 0.9, the scale Slime gives the body when it is built, so the first pour swells
    // it to full size without a jump.
    AddTween(slime, {.id = "GlueFirstTimeScale",
                     .kind = TweenAnimationKind::Scale,
                     .from = Vector3{0.9f, 0.9f, 1},
                     .to = {1, 1, 1},
                     .seconds = 0.8f,
                     .loopType = LoopType::pingPong,
                     .autoPlay = false});
    // Widens by 5 percent while flattening by 5 percent, which keeps the area nearly the same
    // (1.05 x 0.95 = 0.9975), so the slime looks pressed rather than resized. Ping-pong adds an
    // equal way back, so a full squash takes 0.6 seconds.
    AddTween(slime, {.id = "GlueScale",
                     .kind = TweenAnimationKind::Scale,
                     .from = Vector3{1, 1, 1},
                     .to = {1.05f, 0.95f, 1},
                     .seconds = 0.3f,
                     .ease = EaseType::easeInOutSine,
                     .loops = -1,
                     .loopType = LoopType::pingPong,
                     .autoPlay = false});
    AddTween(slime, {.id = "WaterScale",
                     .kind = TweenAnimationKind::Scale,
                     .from = Vector3{1, 1, 1},
                     .to = {1.06f, 0.94f, 1},
                     .seconds = 0.32f,
                     .ease = EaseType::easeInOutSine,
                     .loops = -1,
                     .loopType = LoopType::pingPong,
                     .autoPlay = false});
    // The other way round from the glue and water tweens: the slime gets narrower and taller, at
    // nearly the same area (0.95 x 1.06 = 1.007).
    AddTween(slime, {.id = "ActivatorScale",
                     .kind = TweenAnimationKind::Scale,
                     .from = Vector3{1, 1, 1},
                     .to = {0.95f, 1.06f, 1},
                     .seconds = 0.28f,
                     .ease = EaseType::easeInOutSine,
                     .loops = -1,
                     .loopType = LoopType::pingPong,
                     .autoPlay = false});
    // Decorating uses this tween too: DecorationIconClicked plays it by this id, so renaming it
    // means changing that call as well.
    AddTween(slime, {.id = "StirScale",
                     .kind = TweenAnimationKind::Scale,
                     .from = Vector3{1, 1, 1},
                     .to = {1.05f, 0.96f, 1},
                     .seconds = 0.25f,
                     .ease = EaseType::easeInOutSine,
                     .loops = -1,
                     .loopType = LoopType::pingPong,
                     .autoPlay = false});
}

// Builds the slime's body and gives the same two objects to the controller and to the data holder.
// They must stay the same pair: the controller plays tweens and slime sounds on them, while picks
// and texture changes go through the holder. The squash tweens have to be on the grid object, as
// that is what MySlime refers to.
SlimeBody Slime(SlimeMakingGamePlay& making) {
    SlimeBody body = SlimeBodyPrefab([](SlimeController& c) { c.MySlimeMode = true; }, kSlimeCentre);
    body.gridObject->transform->localScale = {0.9f, 0.9f, 1};  // it swells as the glue pours
    SquashTweens(body.gridObject);
    making.MySlime = body.gridObject;
    making.MySlimeController = body.controllerObject;
    // Item taps and the controller reach this holder through SlimeDataManager::instance, so the
    // scene needs it before the first item can be tapped.
    auto* holder = GameObject::Create("SlimeDataManager")->AddComponent<SlimeDataManager>();
    holder->MySlimeMode = true;
    holder->CurrentSlime = body.gridObject;
    holder->SlimeController = body.controllerObject;
    return body;
}

// The tool: an invisible grip with a collider that carries the ingredient icons as children.
GameObject* Tool(SlimeMakingGamePlay& making, GameObject* slime, Image* fill) {
    GameObject* tool = GameObject::Create(GamePlayDrag::kToolName);
    // PouringToolFollow reads this position back in its Start as the place to glide home to, so it
    // has to be set while the scene is built.
    tool->transform->localPosition = kToolHome;
    auto* collider = tool->AddComponent<CircleCollider2D>();
    collider->radius = 0.85f;
    auto* drag = tool->AddComponent<GamePlayDrag>();
    drag->MySlime = slime;
    drag->ProgressBarFront = fill;
    tool->AddComponent<PouringToolFollow>();
    making.DragObj = tool;
    Ref<SlimeMakingGamePlay> m = &making;
    // The glue callbacks show the pointing hand and play a sound but leave the tool's enabled
    // state alone; for glue, SlimeTypeClicked has already opened the touch flag.
    making.ClearGlueIcon =
        ToolIcon(tool, "ClearGlueIcon", "BottleClearGlue", [m] { m->PlayClearGlueSound(); });
    making.WhiteGlueIcon =
        ToolIcon(tool, "WhiteGlueIcon", "BottleWhiteGlue", [m] { m->PlayWhiteGlueSound(); });
    // From water on, each callback enables the tool before raising its ingredient's flag. A
    // completed step locks the tool, and this opens it again only when the next ingredient has
    // reached the grip.
    making.PourWaterIcon = ToolIcon(tool, "PourWaterIcon", "BottleWater", [m] {
        m->EnableDrag_SlimeBowlObject();
        m->PlayWaterSound();
    });
    making.ActivatorIcon = ToolIcon(tool, "ActivatorIcon", "BottleActivator", [m] {
        m->EnableDrag_SlimeBowlObject();
        m->PlayActivatorSound();
    });
    making.LotionIcon = ToolIcon(tool, "LotionIcon", "BottleLotion", [m] {
        m->EnableDrag_SlimeBowlObject();
        m->PlayLotionSound();
    });
    making.StirEverythingIcon = ToolIcon(tool, "StirEverythingIcon", "StirStick", [m] {
        m->EnableDrag_SlimeBowlObject();
        m->PlayStirSound();
    });
    return tool;
}

// The quit button (also what the back key does, until the end panel is up) and the settings.
void TopBar(SceneShell& shell, SlimeMakingGamePlay& making) {
    Transform* bar = TopEdge(shell.canvas(), "TopBar");
    Ref<SlimeMakingGamePlay> m = &making;
    IconButton(bar, "CrossButton", "ButtonClose", {-305, 0}, 100, [m] { m->CrossButtonClicked(); });
    shell.MusicButtons(making, bar, {181, 0}, 100);
    shell.VibrationButtons(making, bar, {305, 0}, 100);
    shell.backAction = [m] {
        // Looked up at each press, since the end panel is built after this bar and stays inactive
        // until the last step is done. Once it is up, the back key acts as its "My slimes" button
        // and skips the quit pop-up.
        if (GameObject* end = m->MySlimeModeEndPanel.get(); end && end->activeSelf())
            end->GetComponentChecked<SlimeMakingEndPanel>().MySlimesButtonClicked();
        else
            m->CrossButtonClicked();
    };
}

// Builds the four instructions at one shared spot, all hidden. The controller brings each in with
// its "Show" tween as its step begins.
void Texts(Transform* canvas, SlimeMakingGamePlay& making) {
    Transform* top = TopEdge(canvas, "Instructions", -205);
    making.ChooseSlimeType_Text = Instruction(top, "ChooseSlimeType_Text", "Choose your slime!", false);
    making.CreateYourSlime_Text = Instruction(top, "CreateYourSlime_Text", "Drag it onto the slime!", false);
    making.AddColorText = Instruction(top, "AddColorText", "Pick a colour", false);
    making.AddDecorationText = Instruction(top, "AddDecorationText", "Add something cute", false);
}

void Rows(Transform* canvas, SlimeMakingGamePlay& making) {
    Ref<SlimeMakingGamePlay> m = &making;
    GameObject* kinds = ItemRow(canvas, "SlimeTypes", {0, -40}, 250, false, making.SlimeType_ScrollContent);
    // Runs once the row has finished sliding in. For the kinds this brings up the instruction and
    // the dimming layer; the two rows below just play a sound.
    for (TweenAnimation* in : TweenAnimations::Find(kinds, "In"))
        in->onComplete = [m] { m->PlaySlimeTypeSound(); };
    GameObject* colours = ItemRow(canvas, "SlimeColors", {0, 0}, 170, true, making.SlimeColor_ScrollContent);
    for (TweenAnimation* in : TweenAnimations::Find(colours, "In"))
        in->onComplete = [m] { m->PlayAddColorSound(); };
    GameObject* decorations =
        ItemRow(canvas, "SlimeDecorations", {0, 0}, 170, true, making.SlimeDecoration_ScrollContent);
    for (TweenAnimation* in : TweenAnimations::Find(decorations, "In"))
        in->onComplete = [m] { m->PlayAddDecorationSound(); };
    // The order is fixed: the controller asks for panel 0, 1 or 2 and expects kinds, colours and
    // decorations.
    making.SlimeScrollTypes = {kinds, colours, decorations};
}

}  // namespace

void BuildMySlimeModeScene() {
    MakingCamera();  // before the shell, which would make a menu camera otherwise
    SceneShell& shell = SceneShell::Create({.sortingOrder = 10, .backdrop = ""});
    MySlimeCreatedPrefab();
    Table();
    auto* making = GameObject::Create("SlimeMakingGamePlay")->AddComponent<SlimeMakingGamePlay>();
    SlimeBody body = Slime(*making);
    // The two glue textures are for the pouring steps. The four after them replace the glue once
    // stirring is done, one for each kind, with WaterTexture serving the clear kind.
    making->ClearGlueImage = Resources::LoadTexture("ClearGlue");
    making->WhiteGlueImage = Resources::LoadTexture("WhiteGlue");
    making->WaterTexture = Resources::LoadTexture("ClearSlime");
    making->WhiteTexture = Resources::LoadTexture("WhiteSlime");
    making->ClassicTexture = Resources::LoadTexture("ClassicSlime");
    making->MixTexture = Resources::LoadTexture("MixSlime");
    // The controller reads just the first entry of this list, and filling a row throws if the list
    // is empty.
    making->MySlimeData.push_back(MySlimeModeItems::Catalogue());
    body.grid->ChangeTexture("ClearGlue");

    Transform* canvas = shell.canvas();
    // Joins the canvas ahead of the texts, bar and rows, so it comes before them in sibling order.
    // It stays hidden until the kinds row has arrived.
    making->FadeBg = DimLayer(canvas, "FadeBg", 0.45f)->gameObject;
    making->FadeBg->SetActive(false);
    Texts(canvas, *making);
    // MakingBar sets this pointer to the bar's fill image, which the tool's drag component then
    // needs, so the bar is built before the tool.
    Image* fill = nullptr;
    making->ProgressBar = MakingBar(canvas, *making, fill);
    Tool(*making, body.gridObject, fill);
    Rows(canvas, *making);
    making->ImagePointing = PointingHand(canvas);
    TopBar(shell, *making);
    making->QuitPopup = QuitPopup(shell, *making);
    // Needs the main camera to exist already, because building the panel takes the confetti layer
    // out of that camera's culling mask.
    making->MySlimeModeEndPanel = EndPanel(canvas, *making);
}
