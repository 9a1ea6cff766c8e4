/*
 * Finds the shell's camera, builds the pointing hand and converts canvas points to the wallet's
 * space. The pieces are independent of each other and are called while a scene is being built.
 */
#include "modes/SideModeParts.h"

#include "platform/render/Camera.h"
#include "platform/render/Resources.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "scenekit/SceneKit.h"

using namespace SceneKit;

namespace SideModeParts {

namespace {
// The wallet's top-right corner sits this far in from the canvas corner (see CoinWalletPrefab).
constexpr Vector2 kWalletCorner{375.f - 24.f, 667.f - 28.f};

// The hand bobs towards the place it points at.
void Tap(GameObject* hand) {
    // The target is relative, so the hand moves 18 left and 22 up from wherever it was placed and
    // back again, without end.
    AddTween(hand, {.id = "Tap",
                    .to = {-18, 22, 0},
                    .relative = true,
                    .seconds = 0.55f,
                    .ease = EaseType::easeInOutSine,
                    .loops = -1,
                    .loopType = LoopType::pingPong});
}
}  // namespace

Camera* ShellCamera() {
    // Gives null when no object has that name or it carries no Camera, so callers need a fallback.
    GameObject* camera = GameObject::Find("Main Camera");
    return camera ? camera->GetComponent<Camera>() : nullptr;
}

GameObject* PointingHand(Transform* parent, const std::string& name, Vector2 position,
                         const std::string& caption) {
    GameObject* root = UIFactory::CreateElement(name, parent, position, {320, 260});
    Image* hand =
        UIFactory::CreateImage("Hand", root->transform, {30, 40}, {150, 150}, Resources::LoadSprite("Hand"));
    // Neither the hand nor the bubble takes raycasts, so the finger reaches what they point at.
    hand->raycastTarget = false;
    hand->preserveAspect = true;
    Tap(hand->gameObject);
    Image* bubble = UIFactory::CreateImage("CaptionBubble", root->transform, {0, -80}, {330, 84},
                                           Resources::LoadSprite("PanelSmall"));
    bubble->raycastTarget = false;
    Label(bubble->transform, "Caption", caption, {0, 0}, {300, 70}, 32);
    return root;
}

Vector3 WalletPoint(Vector2 canvasPoint) {
    // The wallet's origin is its corner at (351, 639) on the canvas, so that point becomes (0, 0)
    // and everything left of or below it turns negative.
    return {canvasPoint.x - kWalletCorner.x, canvasPoint.y - kWalletCorner.y, 0};
}

}  // namespace SideModeParts
