// A pill button's label reads whole: it keeps clear of the pill's round ends, set smaller where the
// words are long for the pill, at the pill's own size where they fit.

#include <gtest/gtest.h>

#include <string>

#include "platform/render/TextRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "scenekit/Widgets.h"
#include "support/EngineFixture.h"

using namespace SceneKit;

namespace {

struct PillCase {
    const char* label;
    Vector2 size;
    bool fullSize;  // the label fits at the size the pill's height gives
};

void PrintTo(const PillCase& c, std::ostream* os) {
    *os << c.label << " on " << c.size.x << " x " << c.size.y;
}

class LabelButtonTest : public EngineFixture, public ::testing::WithParamInterface<PillCase> {};

TEST_P(LabelButtonTest, TheLabelStaysOffThePillsRoundEnds) {
    const PillCase& c = GetParam();
    Canvas* canvas = UIFactory::CreateCanvas("Canvas");
    Button* pill = LabelButton(canvas->transform, "Pill", c.label, {}, c.size, "PillPink", {});
    const Text* label = pill->transform->Find("Label")->gameObject->GetComponent<Text>();
    const float ends = c.size.y * 0.5f;  // each round end is half the pill's height wide
    EXPECT_LE(TextRenderer::Measure(label->text, label->fontSize).x, c.size.x - ends - 1.f);
    if (c.fullSize) {
        EXPECT_FLOAT_EQ(label->fontSize, c.size.y * 0.42f);
    }
}

INSTANTIATE_TEST_SUITE_P(Pills, LabelButtonTest,
                         ::testing::Values(PillCase{"Play again", {250, 104}, false},
                                           PillCase{"Choose a photo", {300, 104}, false},
                                           PillCase{"Home", {230, 104}, true},
                                           PillCase{"Save  +100", {400, 108}, true}));

}  // namespace
