/*
 * Empties the bar's image each time the component is enabled, and pays the reward from the coin
 * target's position.
 */
#include "state/ProgressBar.h"

#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "state/CoinAnim.h"

void ProgressBar::OnEnable() {
    imageComp = GetComponent<Image>();
    imageComp->fillAmount = 0;
}

void ProgressBar::Coin() {
    const Vector3 p = CoinTarget->transform->localPosition;
    CoinAnim::Instance->AddCoin(kReward, p.x, p.y);
}
