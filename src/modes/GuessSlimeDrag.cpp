/*
 * Turns pointer movement over the slime into a filling bar, a blend and finally the verdict.
 * OnMouseOver hands the position to Dragged, which calls Progress only if the position changed and
 * both touch flags of SlimeDataManager are up. GuessSlime raises one of them when a guess is made,
 * so stirring earlier has no effect on the bar.
 */
#include "modes/GuessSlimeDrag.h"

#include "modes/GuessSlime.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Material.h"
#include "platform/ui/Image.h"
#include "state/SlimeDataManager.h"

void GuessSlimeDrag::Awake() {
    instance = this;
}

void GuessSlimeDrag::Start() {
    ProgressBarFront->GetComponentChecked<Image>().fillAmount = 0.f;
    if (BlendMaterial) BlendMaterial->SetFloat("_LerpValue", 0.f);
}

void GuessSlimeDrag::OnMouseEnter() {
    SlimeDataManager::GuessSlimeProgressEnabled = true;
    SlimeDataManager::EnableSlimeSound = false;
}

void GuessSlimeDrag::OnMouseExit() {
    SlimeDataManager::GuessSlimeProgressEnabled = false;
    SlimeDataManager::EnableSlimeSound = true;
}

void GuessSlimeDrag::OnMouseOver() {
    if (Input::touchCount() == 0) return;  // a hovering mouse is not a drag
    Vector3 mouse = Input::mousePosition();
    Dragged({mouse.x, mouse.y, 0});
}

float GuessSlimeDrag::Fill() const {
    return ProgressBarFront->GetComponentChecked<Image>().fillAmount;
}

void GuessSlimeDrag::Dragged(Vector3 position) {
    currentPos = position;
    if (!(currentPos == previouspos)) {
        if (gameObject->name == "DragObj" && SlimeDataManager::SlimeTouchWorking_GuessMode &&
            SlimeDataManager::GuessSlimeDargTouchEnabled)
            Progress();
        previouspos = currentPos;
    }
    if (ActionMoveEvent) ActionMoveEvent();
}

void GuessSlimeDrag::Progress() {
    GuessSlime& guess = GuessSlimeMode->GetComponentChecked<GuessSlime>();
    guess.imagePointing->SetActive(false);
    Image& bar = ProgressBarFront->GetComponentChecked<Image>();
    if (SlimeDataManager::GuessSlimeProgressEnabled) {
        // Frame time drives the fill, not distance, so fast and slow strokes gain the same per
        // moving frame.
        bar.fillAmount = bar.fillAmount + Time::deltaTime * kFillPerSecond;
        // Every step past kBlendFrom starts one more BlendStep, so continued stirring speeds the
        // blend up.
        if (bar.fillAmount >= kBlendFrom) StartCoroutine(BlendStep());
    }
    if (bar.fillAmount >= kRevealFrom) guess.ChangeSlimeMaterial();
    if (bar.fillAmount >= 1.f) {
        guess.CompareColors();
        SlimeDataManager::GuessSlimeDargTouchEnabled = false;
    }
}

// Each step deepens the blend at once and again every 3 s until it is complete.
Coroutine GuessSlimeDrag::BlendStep() {
    // z belongs to the component, so all running copies push the same blend and each ends once it
    // has passed 1.
    while (z <= 1.f) {
        z += kBlendStep;
        if (BlendMaterial) BlendMaterial->SetFloat("_LerpValue", z);
        co_await WaitForSeconds(kBlendWaitSeconds);
    }
}
