#pragma once
// The slime making scene, loaded headless with its start-up ad break over, and a finger that plays
// it: tap an item, grab the pouring tool, bring it onto the slime and rub there one frame at a time.

#include <cmath>
#include <functional>
#include <string>

#include "making/GamePlayDrag.h"
#include "making/SlimeMakingGamePlay.h"
#include "platform/core/Time.h"
#include "platform/input/TestDriver.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"
#include "state/SlimeDataManager.h"
#include "support/GameFixture.h"

class MakingFixture : public GameFixture {
  protected:
    using SDM = SlimeDataManager;
    // Frames after which the start-up ad break has closed.
    static constexpr int kAdBreakFrames = 200;
    // Frames an ingredient's icon takes to arrive (and arm its step), with room to spare.
    static constexpr int kIconFrames = 45;

    void SetUp() override {
        GameFixture::SetUp();
        EnterMaking();
    }
    void EnterMaking() {
        Enter("MySlimeMode");
        TestDriver::RunFrames(kAdBreakFrames);
    }

    static SlimeMakingGamePlay& Making() { return *SlimeMakingGamePlay::instance; }
    static Image& Fill() {
        return Making().ProgressBar->transform->GetChild(0)->gameObject->GetComponentChecked<Image>();
    }
    static GameObject* Tool() { return GameObject::Find(GamePlayDrag::kToolName); }
    static bool TickLit(int k) {
        return Making().TickImages_ProgressBar.at(static_cast<size_t>(k))->activeSelf();
    }
    static int TicksLit() {
        int n = 0;
        for (int k = 0; k < 4; ++k) n += TickLit(k);
        return n;
    }
    static std::string SlimeTexture() {
        auto tex = Making().MySlime->GetComponent<Renderer>()->material->mainTexture;
        return tex ? tex->name : "";
    }

    void Tap(const std::string& name) {
        ASSERT_TRUE(TestDriver::TapObject(name)) << name;
        TestDriver::RunFrames(2);
    }
    // Presses the tool and brings it onto the slime in one move; every frame after this one works
    // the slime (the press and the first move only wake the slime's touch).
    void Grab() {
        Vector2 tool, slime;
        ASSERT_TRUE(TestDriver::ScreenPositionOf(Tool(), tool));
        ASSERT_TRUE(TestDriver::ScreenPositionOf(Making().MySlime.get(), slime));
        centre_ = slime;
        angle_ = 0;
        Script().Press(0, tool);
        TestDriver::RunFrames(1);
        Script().Move(0, Ring(angle_));
        TestDriver::RunFrames(1);
    }
    // One frame of the finger circling on the slime.
    void Rub() {
        angle_ += 0.12f;
        Script().Move(0, Ring(angle_));
        TestDriver::RunFrames(1);
    }
    void Rub(int frames) {
        for (int i = 0; i < frames; ++i) Rub();
    }
    // Rubs until `done`, returning the frames it took (-1 when it never happened within `limit`).
    int RubUntil(const std::function<bool()>& done, int limit = 600) {
        for (int frames = 1; frames <= limit; ++frames) {
            Rub();
            if (done()) return frames;
        }
        return -1;
    }
    void Lift() {
        Script().Release(0);
        TestDriver::RunFrames(1);
    }
    // Grab, rub until `done`, lift and wait for the next ingredient: the frames the step took.
    int Pour(const std::function<bool()>& done) {
        Grab();
        const int frames = RubUntil(done);
        Lift();
        TestDriver::RunFrames(kIconFrames);
        return frames;
    }
    void ChooseKind(const std::string& kind) {
        Tap("Kind" + kind);
        TestDriver::RunFrames(kIconFrames);
    }
    // The four ingredient steps, up to the colour row.
    void PourIngredients() {
        for (int k = 0; k < 4; ++k) ASSERT_GT(Pour([k] { return TickLit(k); }), 0) << "step " << k;
    }
    // A whole slime from the kind to the end panel.
    void MakeSlime(const std::string& kind, const std::string& colour, const std::string& decoration) {
        ChooseKind(kind);
        PourIngredients();
        Tap(colour);
        ASSERT_GT(Pour([] { return !SDM::MySlimeModeColoring; }), 0);
        Tap(decoration);
        ASSERT_GT(Pour([] { return !SDM::DecoreButtonClicked; }), 0);
        TestDriver::RunFrames(2);
    }

    static constexpr float Seconds(int frames) { return frames / static_cast<float>(Time::kFramesPerSecond); }

  private:
    Vector2 Ring(float a) const { return centre_ + Vector2{std::cos(a), std::sin(a) * 0.7f} * 90.f; }
    Vector2 centre_;
    float angle_ = 0;
};
