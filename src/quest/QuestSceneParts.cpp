/*
 * Builds the shared quit pop-up and the sliding motion for the quest scenes, leaving both idle.
 * The caller decides when the pop-up shows, what its buttons do and when a panel moves.
 */
#include "quest/QuestSceneParts.h"

#include "platform/render/Resources.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "scenekit/SceneKit.h"

using namespace SceneKit;

namespace QuestSceneParts {

namespace {

void Slide(GameObject* panel, const std::string& id, Vector3 from, Vector3 to, EaseType ease, float seconds) {
    AddTween(panel, {.id = id, .from = from, .to = to, .seconds = seconds, .ease = ease, .autoPlay = false});
}

}  // namespace

// DimmedPopup returns the inner panel for the contents and sets `root` to the whole pop-up. Hiding
// the root hides everything together. No closing step is added to the buttons here, so `onStay`
// has to hide the pop-up.
GameObject* QuitPopup(Transform* canvas, std::function<void()> onQuit, std::function<void()> onStay) {
    GameObject* root = nullptr;
    Transform* panel = DimmedPopup(canvas, "QuitGamePopup", {600, 560}, root);
    Label(panel, "QuitTitle", "Leave the quest?", {0, 170}, {540, 90}, 54);
    Image* sad = UIFactory::CreateImage("QuitPipPip", panel, {0, 30}, {190, 190},
                                        Resources::LoadSprite("CharacterSad"));
    sad->preserveAspect = true;
    sad->raycastTarget = false;
    Label(panel, "QuitText", "Pip-Pip will wait for you!", {0, -90}, {520, 60}, 34);
    LabelButton(panel, "QuitButton", "Quit", {-130, -190}, {220, 104}, "PillPink", std::move(onQuit));
    LabelButton(panel, "NoButton", "Stay", {130, -190}, {220, 104}, "PillMint", std::move(onStay));
    root->SetActive(false);
    return root;
}

// A panel shown at y = -560 with an offset of 420 hides at -980; x stays the same.
void AddSlideInOut(GameObject* panel, Vector2 shownPosition, float hiddenOffset) {
    const Vector3 shown(shownPosition), hidden(shownPosition.x, shownPosition.y - hiddenOffset, 0);
    Slide(panel, "In", hidden, shown, EaseType::easeOutBack, 0.55f);
    Slide(panel, "Out", shown, hidden, EaseType::easeInBack, 0.4f);
}

}  // namespace QuestSceneParts
