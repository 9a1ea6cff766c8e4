/*
 * Fills a progress bar while the player rubs an area, then starts the decoration step. Enter and
 * exit record in SlimeDataManager whether the pointer is over the area, and the drag handler reads
 * that flag before it lets the bar grow. A full bar clears QuestLevel_StartColoring, so later drag
 * calls return early until it is set again.
 */
#include "quest/Drag.h"

#include <algorithm>

#include "menus/VibrationBursts.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "quest/QuestChallengeGameplay.h"
#include "state/SlimeDataManager.h"

void Drag::Awake() {
    instance = this;
}

void Drag::Start() {
    ProgressBarFront->fillAmount = 0.f;
}

void Drag::OnMouseEnter() {
    SlimeDataManager::QuestSlimeProgressBarEnabled = true;
    SlimeDataManager::EnableSlimeSound = false;  // the squish plays while the finger moves here
}

void Drag::OnMouseExit() {
    SlimeDataManager::QuestSlimeProgressBarEnabled = false;
    SlimeDataManager::EnableSlimeSound = true;
}

void Drag::OnMouseDrag() {
    if (gameObject->name != "DragObj") return;
    if (!SlimeDataManager::SlimeTouchWorking_QuestMode || !SlimeDataManager::QuestLevel_StartColoring) return;
    QuestChallengeGameplay* challenge = QuestChallengeGameplay::instance.get();
    if (challenge) challenge->imagePointing->SetActive(false);
    Image& bar = *ProgressBarFront;
    // At the default speed of 0.3 a full bar takes about 3.3 seconds; leaving the area pauses it
    // without losing progress.
    if (SlimeDataManager::QuestSlimeProgressBarEnabled)
        bar.fillAmount = std::min(1.f, bar.fillAmount + Time::deltaTime * speed);
    if (bar.fillAmount >= 1.f) {
        // Clearing the flag makes the end of the step happen once.
        SlimeDataManager::QuestLevel_StartColoring = false;
        if (challenge) challenge->imagePointing->SetActive(false);
        ProgressBarBg->SetActive(false);
        if (challenge) challenge->MoveDecoration_SlimeScroll();
    }
}

void Drag::StartVibration() {
    StartCoroutine(VibrationBursts());
}
