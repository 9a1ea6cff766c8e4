// The lab's bands on phones of several shapes: each band is on the screen, every button on it is a
// fingertip wide, sits on the band's cream face inside its rim, and keeps clear of its neighbours,
// the chosen one's bigger look included.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "lab/LabFixture.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "support/ScreenBoxes.h"

namespace {

struct PhoneShape {
    int width, height;
};

// The face of the band art (PanelWide): its rim is 34 of 700 wide at the sides, 34 and 46 of 440
// at the top and the bottom.
Rect FaceOf(GameObject* band) {
    const Rect r = ScreenBoxes::Of(band);
    return {r.x + r.width * 34 / 700, r.y + r.height * 46 / 440, r.width * 632 / 700, r.height * 360 / 440};
}

void CollectButtons(Transform* t, std::vector<GameObject*>& out) {
    for (Transform* child : t->children()) {
        if (!child->gameObject->activeInHierarchy()) continue;
        if (child->gameObject->GetComponent<Button>()) out.push_back(child->gameObject);
        CollectButtons(child, out);
    }
}

class LabLayoutTest : public LabFixture, public ::testing::WithParamInterface<PhoneShape> {
  protected:
    void BeforeEnter() override { SetScreen(GetParam().width, GetParam().height); }

    // Checks the buttons on `band`; with `within`, only those inside that element (a scrolling
    // strip whose far items are out of view), and the element itself on the face.
    void CheckBand(const std::string& band, const std::string& within = "") {
        SCOPED_TRACE(band);
        TestDriver::RunFrames(40);  // the screen's entrance
        GameObject* o = GameObject::Find(band);
        ASSERT_TRUE(o);
        EXPECT_TRUE(ScreenBoxes::InsideScreen(ScreenBoxes::Of(o))) << "the band runs off the screen";
        const Rect face = FaceOf(o);
        const float scale = ScreenBoxes::Scale(o);
        Rect area = face;
        if (!within.empty()) {
            GameObject* w = GameObject::Find(within);
            ASSERT_TRUE(w);
            area = ScreenBoxes::Of(w);
            EXPECT_TRUE(ScreenBoxes::Inside(area, face, -0.5f)) << within;
        }
        std::vector<GameObject*> buttons, seen;
        CollectButtons(o->transform, buttons);
        for (GameObject* b : buttons)
            if (within.empty() || ScreenBoxes::Inside(ScreenBoxes::Of(b), area, -0.5f)) seen.push_back(b);
        ASSERT_FALSE(seen.empty());
        for (size_t i = 0; i < seen.size(); ++i) {
            const Rect r = ScreenBoxes::Of(seen[i]);
            EXPECT_GE(std::min(r.width, r.height) / scale, 87.9f) << seen[i]->name;
            EXPECT_TRUE(ScreenBoxes::Inside(r, face, -0.5f)) << seen[i]->name;
            for (size_t j = i + 1; j < seen.size(); ++j)
                EXPECT_GE(ScreenBoxes::Gap(r, ScreenBoxes::Of(seen[j])) / scale, 6.f)
                    << seen[i]->name << " and " << seen[j]->name;
        }
    }
};

TEST_P(LabLayoutTest, TheMainBandAndThePresetStrip) {
    if (GameObject::Find("NextButton")) Tap("NextButton");  // past the splash
    CheckBand("MainBand");
    Tap("PresetsCard");
    CheckBand("PresetBand", "PresetStrip");
}

TEST_P(LabLayoutTest, EveryTabOfTheEditor) {
    Open("CreateCard");
    for (int tab = 0; tab < UICreate::kSteps; ++tab) {
        SCOPED_TRACE(UICreate::kTitles[static_cast<size_t>(tab)]);
        Editor().onClickTab(tab);
        CheckBand("CreateBand");
    }
}

TEST_P(LabLayoutTest, TheRelaxPicturesAndTheSounds) {
    Open("RelaxCard");
    CheckBand("PictureBand");
    Tap("CloseButton");
    Open("SoundsCard");
    CheckBand("SoundBand");
}

// The lab's slime takes the screen's shape: at rest it covers the whole view, so no strip of the
// background shows beside it.
TEST_P(LabLayoutTest, TheSlimeCoversTheWholeView) {
    TestDriver::RunFrames(2);
    Camera* camera = Camera::main();
    ASSERT_TRUE(camera);
    Grid().m_Mesh->RecalculateBounds();
    const Bounds b = Grid().m_Mesh->bounds;
    const Vector3 at = Grid().transform->position();
    const Vector3 low = camera->ScreenToWorldPoint({0, 0, 10});
    const Vector3 high = camera->ScreenToWorldPoint(
        {static_cast<float>(Screen::width), static_cast<float>(Screen::height), 10});
    EXPECT_LE(at.x + b.min().x, low.x);
    EXPECT_LE(at.y + b.min().y, low.y);
    EXPECT_GE(at.x + b.max().x, high.x);
    EXPECT_GE(at.y + b.max().y, high.y);
}

INSTANTIATE_TEST_SUITE_P(Shapes, LabLayoutTest,
                         ::testing::Values(PhoneShape{750, 1334}, PhoneShape{1080, 2340},
                                           PhoneShape{1080, 1920}, PhoneShape{450, 800}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
