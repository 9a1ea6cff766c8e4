// The quest map scene: the level's target slime full screen under the preview (its label on a
// ribbon, Go, Pip-Pip asking for the slime), the intro panel over it on the first visit, the
// overlay that covers the change, the quit pop-up, the top bar and the coin counter.

#include "quest/QuestMainMenuScene.h"

#include "ads/BigBannerCalling.h"
#include "effects/FadeEffects.h"
#include "effects/LoopEffects.h"
#include "effects/TweenEffects.h"
#include "platform/render/Camera.h"
#include "platform/render/Resources.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "quest/QuestMainMenu.h"
#include "quest/QuestSceneParts.h"
#include "scenekit/SceneKit.h"
#include "scenekit/SceneShell.h"
#include "slime/SlimeBodyPrefab.h"
#include "slime/SlimeController.h"
#include "slime/VectorGrid.h"

using namespace SceneKit;

namespace {

// The slime breathes: the camera eases a little closer and back, so slime and decorations swell
// together.
void Breathe(Camera* camera) {
    Ref<Camera> cam = camera;
    AddTween(camera->gameObject, {.id = "Breathe",
                                  .kind = TweenAnimationKind::Value,
                                  .from = Vector3{camera->orthographicSize, 0, 0},
                                  .to = {camera->orthographicSize * 0.97f, 0, 0},
                                  .seconds = 1.7f,
                                  .ease = EaseType::easeInOutSine,
                                  .loops = -1,
                                  .loopType = LoopType::pingPong,
                                  .setValue = [cam](float v) { cam->orthographicSize = v; }});
}

// The intro: Pip-Pip on the quest backdrop with the quest's promise.
GameObject* BuildIntro(Transform* canvas) {
    GameObject* intro = UIFactory::CreateElement("MainMenu", canvas, {}, {750, 1334});
    intro->GetComponent<RectTransform>()->Stretch();
    Image* cover = Backdrop(intro->transform, "BgQuest");
    cover->raycastTarget = true;
    Title(intro->transform, "Pip-Pip's Quest", {0, 430}, 84);
    Image* pip = Picture(intro->transform, "IntroPipPip", "CharacterHappy", {0, 90}, {400, 400});
    pip->gameObject->AddComponent<ItemsScaleEffect>(1.06f, 0.8f);
    Picture(intro->transform, "IntroSparkleLeft", "Sparkle", {-230, 250}, {110, 110});
    Picture(intro->transform, "IntroSparkleRight", "Sparkle", {230, -40}, {90, 90});
    Image* card = UIFactory::CreateImage("IntroCard", intro->transform, {0, -300}, {640, 300},
                                         Resources::LoadSprite("PanelWide"));
    card->raycastTarget = false;
    Text* text =
        Label(card->transform, "IntroText", "Pip-Pip dreams of twenty magic slimes. Can you make them all?",
              {0, 30}, {560, 170}, 38);
    text->wrap = true;
    Label(card->transform, "IntroHint", "Match the colour and the decoration!", {0, -90}, {560, 50}, 30,
          kPink)
        ->gameObject->AddComponent<FadeColorEffect>();
    return intro;
}

// The preview over the live slime: the level ribbon, Pip-Pip's wish and Go.
GameObject* BuildPreview(Transform* canvas, QuestMainMenu& map) {
    GameObject* preview = UIFactory::CreateElement("Quest_LevelPreview", canvas, {}, {750, 1334});
    preview->GetComponent<RectTransform>()->Stretch();
    Image* ribbon = UIFactory::CreateImage("LevelRibbon", preview->transform, {0, 420}, {620, 170},
                                           Resources::LoadSprite("Ribbon"));
    ribbon->raycastTarget = false;
    Text* label =
        Label(ribbon->transform, "QuestLevelNumber_Text", "Level 1", {0, 12}, {520, 110}, 68, Color::white());
    map.QuestLevelNumber_Text = label->gameObject;
    ribbon->gameObject->AddComponent<ToAndFro>(2.f, 1.8f);
    // The label drops in with a ting whenever the preview shows.
    Ref<QuestMainMenu> self = &map;
    AddTween(label->gameObject, {.id = "Show",
                                 .kind = TweenAnimationKind::Scale,
                                 .from = Vector3{0.3f, 0.3f, 1},
                                 .to = {1, 1, 1},
                                 .seconds = 0.5f,
                                 .ease = EaseType::easeOutBack,
                                 .onComplete = [self] { self->PlayTingSound(); }});

    Image* bubble = UIFactory::CreateImage("WishBubble", preview->transform, {90, -330}, {460, 150},
                                           Resources::LoadSprite("PanelSmall"));
    bubble->raycastTarget = false;
    Text* wish = Label(bubble->transform, "WishText", "Make me this slime!", {0, 0}, {420, 120}, 38);
    wish->wrap = true;
    Image* pip = Picture(preview->transform, "PreviewPipPip", "CharacterHappy", {-250, -360}, {220, 220});
    pip->gameObject->AddComponent<ToAndFro>(5.f, 1.2f);

    Ref<QuestMainMenu> ref = &map;
    Button* go = LabelButton(preview->transform, "GoButton", "Go!", {0, -530}, {380, 136}, "PillPink", [ref] {
        ref->PlayTransitionSound();
        ref->GoButtonClicked();
    });
    go->gameObject->AddComponent<ItemsScaleEffect>(1.07f, 0.6f);
    preview->SetActive(false);
    return preview;
}

}  // namespace

void BuildQuestMainMenuScene() {
    Camera* camera = FullScreenSlimeCamera(kCream);
    Breathe(camera);
    SlimeBody body = SlimeBodyPrefab([](SlimeController& c) { c.QuestMenuSlimePlay = true; });
    body.grid->ChangeTexture("Quest1");  // the scene's own slime for a level outside the quest

    // Over the world's slime: no backdrop of its own.
    SceneKit::SceneShell& shell = SceneKit::SceneShell::Create({.sortingOrder = 10, .backdrop = ""});
    Transform* canvas = shell.canvas();
    auto* map = GameObject::Create("QuestMainMenu")->AddComponent<QuestMainMenu>();
    map->CurrentSlime = body.gridObject;
    map->IntroTimer = GameObject::Create("IntroTimer", map->transform);
    map->Quest_LevelPreview = BuildPreview(canvas, *map);
    map->MainMenu = BuildIntro(canvas);
    map->bb = shell.BannerCaller();

    Ref<QuestMainMenu> ref = map;
    SettingsRow(
        canvas, *map, [ref] { ref->CrossButtonClicked(); }, "TopBar");
    map->CoinsText_QuestLevel = shell.CoinCounter()->gameObject;
    map->QuitGamePopup = QuestSceneParts::QuitPopup(
        canvas, [ref] { ref->QuitButtonClicked(); }, [ref] { ref->NoButtonClicked(); });
    // Back asks before leaving, and closes the question when it is open.
    shell.backAction = [ref] { ref->CrossButtonClicked(); };
    shell.TrackPopup(map->QuitGamePopup.get(), [ref] { ref->NoButtonClicked(); });
    map->FadeImage = shell.Loading().root;  // last, so it covers everything
}
