#pragma once
// The slime lab entered as a fresh run: its scene built, the splash still up. Helpers reach the
// controller, the grid and the screens, and open a screen the way a player does.

#include <gtest/gtest.h>

#include "lab/UICreate.h"
#include "lab/UISimulator.h"
#include "platform/input/TestDriver.h"
#include "slime/SlimeController.h"
#include "slime/VectorGrid.h"
#include "support/GameFixture.h"

class LabFixture : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        BeforeEnter();
        Enter("SlimeSimulator");
    }
    virtual void BeforeEnter() {}

    static SlimeController& Controller() {
        return GameObject::Find("SlimeController")->GetComponentChecked<SlimeController>();
    }
    static VectorGrid& Grid() { return *Controller().m_VectorGrid; }
    static UISimulator& Simulator() { return Controller().m_uiSimulator->GetComponentChecked<UISimulator>(); }
    static UICreate& Editor() { return Controller().m_uiCreate->GetComponentChecked<UICreate>(); }
    static bool ShownNow(const Ref<GameObject>& o) { return o && o->activeInHierarchy(); }

    void Tap(const std::string& name) {
        ASSERT_TRUE(TestDriver::TapObject(name)) << name << " is not there to tap";
        TestDriver::RunFrames(1);
    }
    void Open(const std::string& card) {
        if (GameObject::Find("NextButton")) Tap("NextButton");
        if (GameObject::Find("RateNoButton")) Tap("RateNoButton");
        Tap(card);
    }
};
