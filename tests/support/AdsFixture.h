#pragma once
// The run's ad services over two scripted networks on a device with memory enough for ads: the
// break service with its interstitial caller, the facade and both network clients. Deliver() lets
// the networks' threads answer and runs the frame that brings their answers to the game.

#include <memory>
#include <string>

#include "ads/AdBreakPrefab.h"
#include "ads/AdCalls.h"
#include "ads/AdNetworks.h"
#include "ads/AdServicesPrefab.h"
#include "ads/AdmobAds.h"
#include "ads/NebuAds.h"
#include "ads/ScriptedAdNetwork.h"
#include "ads/adsManager.h"
#include "platform/core/MainThreadQueue.h"
#include "state/RunState.h"
#include "support/EngineFixture.h"
#include "support/WasmSkip.h"

class AdsFixture : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ResetRunState();
        AdCalls::deviceMemoryMB = [this] { return memoryMB; };
        SKIP_IN_WASM(
            "the scripted networks answer from threads of their own; this wasm build has no threads");
    }
    void TearDown() override {
        EngineFixture::TearDown();
        MainThreadQueue::Clear();
        ResetRunState();
    }
    // Puts scripted networks in both slots and builds the services (they start at the next frame).
    void StartAds(ScriptedAdNetwork::Script outsideScript = {}, ScriptedAdNetwork::Script secondScript = {}) {
        auto o = std::make_unique<ScriptedAdNetwork>(outsideScript);
        auto s = std::make_unique<ScriptedAdNetwork>(secondScript);
        outside = o.get();
        second = s.get();
        AdNetworks::SetOutside(std::move(o));
        AdNetworks::SetSecond(std::move(s));
        AdBreakPrefab();
        AdServicesPrefab();
    }
    // One frame after every network answer under way has been sent.
    void Deliver() {
        outside->Settle();
        second->Settle();
        Engine::Frame();
    }
    void DeliverFrames(int frames) {
        for (int i = 0; i < frames; ++i) Deliver();
    }
    // Past the outside network's rewarded load at 6 s, every answer delivered.
    void StartAdsAndLoadEverything(ScriptedAdNetwork::Script o = {}, ScriptedAdNetwork::Script s = {}) {
        StartAds(o, s);
        DeliverFrames(static_cast<int>(AdmobAds::kRewardedDelaySeconds * 60) + 10);
    }
    // A whole ad break, from its start to a few frames after its end.
    void PlayBreak() {
        adsManager::instance->showAds();
        DeliverFrames(static_cast<int>(adsManager::kBreakSeconds * 60) + 5);
    }

    int memoryMB = 4096;
    ScriptedAdNetwork* outside = nullptr;
    ScriptedAdNetwork* second = nullptr;
};
