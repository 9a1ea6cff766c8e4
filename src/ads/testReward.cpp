/*
 * Subscribes to completed rewards while enabled and keeps the handle, so that OnDisable removes
 * exactly its own listener.
 */
#include "ads/testReward.h"

#include "ads/AdCalls.h"
#include "platform/ui/Text.h"

void testReward::OnEnable() {
    listening_ = AdCalls::OnRewardCompleted.Add([this](const std::string& token) { GiveReward(token); });
}

void testReward::OnDisable() {
    AdCalls::OnRewardCompleted.Remove(listening_);
    listening_ = 0;
}

void testReward::GiveReward(const std::string& token) {
    // Any other token leaves the text as it was.
    if (token == "x2") cashs->text = "cash x2";
    if (token == "x4") cashs->text = "cash x4";
}

void testReward::Reward() {
    if (AdCalls::instance) AdCalls::instance->RewardVideo("x2");
}
