/*
 * Drives three toggles sharing one group on a test canvas, through taps and through direct calls.
 * The fixture's listeners write each change into a shared log, so the tests can check the order of
 * reports as well as the final states. Later tests look at the check mark graphic and at copies
 * made from a toggle.
 */
#include <gtest/gtest.h>

#include "platform/input/InputFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UIFactory.h"

namespace {

class ToggleTest : public InputFixture {
  protected:
    void SetUp() override {
        InputFixture::SetUp();
        canvas = UIFactory::CreateCanvas("Canvas");
        group = canvas->gameObject->AddComponent<ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            Toggle* t = UIFactory::CreateToggle("Dot" + std::to_string(i), canvas->transform,
                                                {-200.f + 200 * i, 0}, {80, 80});
            t->SetGroup(group);
            // Attached before the first frame runs, so the group switching on toggle 0 at its
            // start is logged too, as "0+".
            t->onValueChanged.AddListener(
                [this, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
            toggles.push_back(t);
        }
        TestDriver::RunFrames(1);  // the group's start switches the first one on
    }
    std::vector<bool> States() const {
        std::vector<bool> s;
        for (Toggle* t : toggles) s.push_back(t->isOn());
        return s;
    }
    Canvas* canvas = nullptr;
    ToggleGroup* group = nullptr;
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
};

TEST_F(ToggleTest, AGroupKeepsExactlyOneOn) {
    EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
    TestDriver::TapObject("Dot2");
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
    TestDriver::TapObject("Dot2");  // the last one on cannot be switched off
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
    // A call from code obeys the group just as a tap does: toggle 2 gives way, adding "2-" and
    // then "1+". The refused tap before it added nothing to the log.
    toggles[1]->SetIsOn(true);
    EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
    // The others switch off before the one switched on reports.
    EXPECT_EQ(changes, (std::vector<std::string>{"0+", "0-", "2+", "2-", "1+"}));
}

TEST_F(ToggleTest, AllowSwitchOffLetsTheLastOneGo) {
    group->allowSwitchOff = true;
    // Dot0 is on since the setup, so this is the same kind of tap the group refuses by default.
    TestDriver::TapObject("Dot0");
    EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
}

TEST_F(ToggleTest, TheCheckMarkShowsOnlyWhileOn) {
    Graphic* mark0 = toggles[0]->graphic.Get(toggles[0]->gameObject);
    Graphic* mark1 = toggles[1]->graphic.Get(toggles[1]->gameObject);
    EXPECT_TRUE(mark0->enabled());
    EXPECT_FALSE(mark1->enabled());
    toggles[1]->SetIsOn(true);
    EXPECT_FALSE(mark0->enabled());
    EXPECT_TRUE(mark1->enabled());
}

TEST_F(ToggleTest, CopiesOfATemplateUseTheirOwnCheckMark) {
    GameObject* tmpl = toggles[2]->gameObject;
    GameObject* copy = Instantiate(tmpl, canvas->transform);
    Toggle* t = copy->GetComponent<Toggle>();
    Graphic* mark = t->graphic.Get(copy);
    ASSERT_NE(mark, nullptr);
    // A mark still pointing into the template would fail here, since it lies outside the copy's
    // own branch.
    EXPECT_TRUE(mark->transform->IsChildOf(copy->transform));
    EXPECT_TRUE(t->TargetGraphic()->gameObject == copy);
}

}  // namespace
