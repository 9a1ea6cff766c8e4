// Decorations on the slime: the holder's life, the placement rule, the tint rotation, riding on
// the points, the resource lookups behind them, and the grid's pointer reactions.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIFactory.h"
#include "slime/Global.h"
#include "slime/ResMgr.h"
#include "slime/SlimeDecorations.h"
#include "slime/SlimeRig.h"
#include "state/SlimeDataManager.h"
#include "support/EngineFixture.h"

namespace {

// Scatters decorations over a small slime and checks where they land, how they are tinted and how
// they follow the surface. SetUp registers a template named Dot and then builds a rig of grid and
// controller. A placement asks ResMgr for the template, puts the copies under a holder object
// found by name, and ties each copy to a grid point, so tests read the result from both the
// holder's children and the grid's data. Templates and the classic play flag are shared static
// state, which TearDown clears.
class SlimeDecorationsTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ResMgr::Clear();
        // A plain decoration: a sprite object with its own material, counted by name.
        ResMgr::RegisterTemplate(ResMgr::kDecorationFolder + "Dot", [](Transform* parent) {
            GameObject* o = GameObject::Create("Dot", parent);
            o->AddComponent<SpriteRenderer>();
            o->transform->localScale = {0.5f, 0.5f, 0.5f};
            return o;
        });
        rig = SlimeRig::Make([](VectorGrid& g) { g.m_GridHeight = 30; },
                             [](SlimeController& c) { c.MySlimeMode = true; });
        grid = rig.grid;
    }
    void TearDown() override {
        ResMgr::Clear();
        SlimeDataManager::ClassicGamePlay = false;
        EngineFixture::TearDown();
    }
    GameObject* Holder() const { return GameObject::Find(SlimeDecorations::kHolderName); }
    // Five frames of a push just beside `at`, so the surface under it slopes.
    void PushBeside(Vector3 at) {
        // Both position arguments are the same point, so this is a press in place and not a
        // stroke. A Step follows each push, because the points move there.
        for (int f = 0; f < 5; ++f) {
            grid->AddGridForce(at + Vector3(0.2f, 0, 0), at + Vector3(0.2f, 0, 0), -1.f, 0.1f, Color::white(),
                               false);
            grid->Step();
        }
    }
    // Points are numbered column by column, so the remainder by the height is the row. With a
    // height of 30, point 95 is in column 3, row 5.
    std::vector<int> DecoratedRows() const {
        std::vector<int> rows;
        for (int i : grid->data().decoratedPoints()) rows.push_back(i % grid->data().height());
        return rows;
    }
    SlimeRig rig;
    VectorGrid* grid = nullptr;
    // As a member it is constructed before SetUp and destroyed after TearDown, so it spans the
    // whole test.
    GateReset gate;
};

TEST_F(SlimeDecorationsTest, PlacementFillsAHolderAtTheGridAndTiesCopiesToPoints) {
    rig.gridObject->transform->localPosition = {1, 2, 0};
    grid->SetSlimeDecorationEffect(1, "Dot", false);
    GameObject* holder = Holder();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->transform->position(), Vector3(1, 2, 0));
    const int placed = holder->transform->childCount();
    EXPECT_GT(placed, 50);  // 70 tries on 600 cells: a few collide
    EXPECT_LE(placed, 70);
    // Equal counts show that no point carries two copies: a try that hits an occupied point adds
    // nothing to the holder.
    EXPECT_EQ(static_cast<int>(grid->data().decoratedPoints().size()), placed);
    EXPECT_EQ(holder->transform->GetChild(0)->localScale, Vector3(0.5f, 0.5f, 0.5f));  // the template's own
}

TEST_F(SlimeDecorationsTest, LowestThirdStaysBareUnlessFull) {
    // Placement is random, so several runs are checked. With a height of 30 the bare third is rows
    // 0 to 9, and row 10 is the first that may hold a piece.
    for (int run = 0; run < 5; ++run) {
        grid->SetSlimeDecorationEffect(1, "Dot", false);
        for (int y : DecoratedRows()) ASSERT_GE(y, 30 / 3);
    }
    // Added up over five runs: a piece in the low rows proves that the full flag lifts the
    // restriction.
    int low = 0;
    for (int run = 0; run < 5; ++run) {
        grid->SetCurrentSlimeDecorationEffect(1, "Dot", 70, true);
        for (int y : DecoratedRows()) low += y < 10;
    }
    EXPECT_GT(low, 0);
}

TEST_F(SlimeDecorationsTest, TintsGoSecondThirdFirstInTurn) {
    grid->SetSlimeDecorationEffect(1, "Dot", false);
    Transform* holder = Holder()->transform;
    ASSERT_GE(holder->childCount(), 4);
    for (int k = 0; k < 4; ++k) {
        Color expected;
        // The rotation starts at the second colour: children 0, 1, 2 and 3 take entries 1, 2, 0
        // and 1.
        ASSERT_TRUE(TryParseHtmlString(Global::COLOR_EFFECT[static_cast<size_t>((k + 1) % 3)], expected));
        auto* r = holder->GetChild(k)->gameObject->GetComponent<SpriteRenderer>();
        EXPECT_EQ(r->material->GetColor("_TintColor"), expected) << k;
    }
    EXPECT_NEAR(
        holder->GetChild(0)->gameObject->GetComponent<SpriteRenderer>()->material->GetColor("_TintColor").a,
        0x5A / 255.f, 1e-6f);
    // The untinted operation leaves the copies' materials alone.
    grid->SetCurrentSlimeDecorationEffect(1, "Dot", 5, false);
    // Looked up again because the placement before it replaced the decorations; the earlier holder
    // pointer must not be used from here on.
    Transform* plain = Holder()->transform;
    EXPECT_FALSE(
        plain->GetChild(0)->gameObject->GetComponent<SpriteRenderer>()->material->HasColor("_TintColor"));
}

TEST_F(SlimeDecorationsTest, NegativeIndexRemovesHolderAndDecorations) {
    grid->SetSlimeDecorationEffect(1, "Dot", false);
    GameObject* first = Holder();
    // A Ref turns false once its object is destroyed, which a raw pointer cannot show. The holder
    // can no longer be found straight after the call, but its children last until the frame ends.
    Ref<GameObject> child = first->transform->GetChild(0)->gameObject;
    grid->SetSlimeDecorationEffect(-1, "Dot", false);
    EXPECT_EQ(Holder(), nullptr);
    Engine::Frame();  // destruction takes effect at the end of the frame
    EXPECT_FALSE(child);
    for (int i = 0; i < grid->data().count(); ++i) EXPECT_FALSE(grid->data().effect[i]);
    grid->Step();  // riding points whose decoration died is harmless
}

// Unlike a negative index, which removes the holder, a count of zero leaves one with nothing in
// it. The earlier decorations go in both cases.
TEST_F(SlimeDecorationsTest, CountZeroMakesAnEmptyHolderAndClearsPoints) {
    grid->SetSlimeDecorationEffect(1, "Dot", false);
    grid->SetCurrentSlimeDecorationEffect(3, "Dot", 0, false);
    ASSERT_NE(Holder(), nullptr);
    EXPECT_EQ(Holder()->transform->childCount(), 0);
    EXPECT_TRUE(grid->data().decoratedPoints().empty());
}

TEST_F(SlimeDecorationsTest, MissingTemplateIsLoggedAndPlacesNothing) {
    grid->SetSlimeDecorationEffect(1, "NoSuchThing", false);
    ASSERT_NE(Holder(), nullptr);
    EXPECT_EQ(Holder()->transform->childCount(), 0);
    EXPECT_GE(LoggedCount("NoSuchThing"), 1);
    grid->SetSlimeDecorationEffect(1, "../Sprites/Bee", false);  // not a name: no file lookup
    EXPECT_GE(LoggedCount("../Sprites/Bee"), 1);
}

TEST_F(SlimeDecorationsTest, DecorationsRideTheirPointAndTiltWithTheSurface) {
    grid->m_CalculateNormals = true;
    grid->SetCurrentSlimeDecorationEffect(1, "Dot", 70, false);
    // Stays in scope to the end of the test, so the steps below run under the state it sets.
    GateReset down(true);
    const int i = grid->data().decoratedPoints().front();
    GameObject* d = grid->data().effect[i].get();
    const Vector3 at{grid->data().px[i], grid->data().py[i], 0};
    PushBeside(at);
    // A step turns each decoration along the normals of the step before (the last recomputed).
    const Vector3 normal = grid->m_Mesh->normals[static_cast<size_t>(i)];
    grid->Step();
    const Vector3 p{grid->data().px[i], grid->data().py[i], grid->data().pz[i]};
    // Decorations sit 0.2 in front of their point, towards the camera on the negative z side.
    EXPECT_EQ(d->transform->localPosition, p + Vector3(0, 0, -0.2f));
    // The decoration looks against the normal, hence the minus signs below.
    const Vector3 forward = d->transform->forward();
    EXPECT_NEAR(forward.x, -normal.x, 1e-4f);
    EXPECT_NEAR(forward.z, -normal.z, 1e-4f);
    EXPECT_GT(std::fabs(forward.x), 0.01f);  // really tilted
}

TEST_F(SlimeDecorationsTest, WithoutMeshNormalsDecorationsTiltWithTheirOwnPoint) {
    grid->SetCurrentSlimeDecorationEffect(1, "Dot", 70, false);
    GateReset down(true);
    const int i = grid->data().decoratedPoints().front();
    GameObject* d = grid->data().effect[i].get();
    const Vector3 at{grid->data().px[i], grid->data().py[i], 0};
    PushBeside(at);
    // Recomputed here by hand, because m_CalculateNormals was not set in this test. No Step
    // follows, so the tilt is compared with the surface as it is now and not with that of a step
    // earlier.
    grid->m_Mesh->RecalculateNormals();  // what a whole-mesh recompute gives at that vertex
    const Vector3 normal = grid->m_Mesh->normals[static_cast<size_t>(i)];
    EXPECT_NEAR(d->transform->forward().x, -normal.x, 1e-4f);
    EXPECT_NEAR(d->transform->forward().z, -normal.z, 1e-4f);
    EXPECT_GT(std::fabs(normal.x), 0.01f);
}

TEST_F(SlimeDecorationsTest, SpriteArtBecomesADecorationTemplate) {
    Prefab bee = ResMgr::GetDecorationTemplate("Bee");
    ASSERT_TRUE(bee) << "the built sprite Sprites/Bee.png";
    GameObject* copy = Instantiate(bee, nullptr);
    auto* r = copy->GetComponent<SpriteRenderer>();
    ASSERT_NE(r, nullptr);
    ASSERT_NE(r->sprite, nullptr);
    // The longer side times the scale must give the common decoration size, so art of different
    // dimensions ends up equally large on the slime.
    EXPECT_NEAR(std::max(r->size().x, r->size().y) * copy->transform->localScale.x, ResMgr::kDecorationSize,
                1e-4f);
    EXPECT_FALSE(ResMgr::GetDecorationTemplate("NotADecoration"));
    EXPECT_EQ(ResMgr::GetTexture("NoTexture"), nullptr);
    EXPECT_EQ(ResMgr::GetMaterial("NoMaterial"), nullptr);
}

TEST_F(SlimeDecorationsTest, TexturesAndMaterialsGoOnTheSlimesOwnMaterial) {
    auto* r = rig.gridObject->AddComponent<SpriteRenderer>();
    grid->m_meshRenderer = r;
    grid->ChangeTexture("Classic1");
    ASSERT_NE(r->material->mainTexture, nullptr);
    EXPECT_EQ(r->material->mainTexture->name, "Classic1");
    // Holds the material itself, so the check after the failed change compares identity and not
    // just the name.
    auto before = r->material;
    grid->ChangeMaterial("Missing");  // a missing material keeps the one it has
    EXPECT_EQ(r->material, before);
    ResMgr::RegisterMaterial("Glossy", [] {
        auto m = std::make_shared<Material>();
        m->name = "Glossy";
        return m;
    });
    grid->ChangeMaterial("Glossy");
    EXPECT_EQ(r->material->name, "Glossy");
}

TEST_F(SlimeDecorationsTest, SetEffectScattersThirtyPiecesOfTheNumberedEffectTexture) {
    grid->SetEffect(2, true);
    Transform* holder = Holder()->transform;
    ASSERT_GT(holder->childCount(), 20);
    // Thirty is the number of tries; pieces that hit an occupied point are lost, hence a range
    // instead of an exact count.
    EXPECT_LE(holder->childCount(), 30);
    auto* r = holder->GetChild(0)->gameObject->GetComponent<SpriteRenderer>();
    ASSERT_NE(r->sprite, nullptr);
    EXPECT_EQ(r->sprite->texture->name, "effect2");
    EXPECT_TRUE(r->material->HasColor("_TintColor"));
    EXPECT_NEAR(std::max(r->size().x, r->size().y) * holder->GetChild(0)->localScale.x,
                ResMgr::kDecorationSize, 1e-4f);
    grid->SetEffect(-1, true);
    EXPECT_EQ(Holder(), nullptr);
}

TEST_F(SlimeDecorationsTest, PointerLeavingTheGridEndsClassicPlayAndOnlyClassicFillsTheBar) {
    SlimeDataManager::ClassicGamePlay = true;
    grid->OnMouseExit();
    EXPECT_FALSE(SlimeDataManager::ClassicGamePlay);
    // Here the holder is the SlimeDataManager object, which does not exist until further down.
    grid->OnMouseOver();  // no holder: nothing happens (and nothing breaks)

    // A finger resting on the slime fills the bar in classic play, and only there.
    Image* bar = UIFactory::CreateImage("Bar", UIFactory::CreateCanvas("Canvas")->transform, {}, {600, 72});
    bar->type = Image::Type::Filled;
    bar->fillAmount = 0.f;
    rig.controller->ProgressBarImage = bar->gameObject;
    rig.controller->Speed_ProgressBar = 1.f;
    auto* holder = GameObject::Create("SlimeDataManager")->AddComponent<SlimeDataManager>();
    SlimeDataManager::ClassicGamePlay = true;
    // Filling needs both the static ClassicGamePlay and this object's ClassicMode; with the second
    // one off, the bar stays at 0.
    holder->ClassicMode = false;
    grid->OnMouseOver();
    EXPECT_EQ(bar->fillAmount, 0.f);
    holder->ClassicMode = true;
    grid->OnMouseOver();
    // One call adds one frame's share, speed 1 / 60 = 0.0167. The last check expects the same
    // value, because leaving the grid cleared ClassicGamePlay.
    EXPECT_NEAR(bar->fillAmount, 1.f / 60.f, 1e-6f);
    grid->OnMouseExit();  // the finger left: resting on it again fills nothing
    grid->OnMouseOver();
    EXPECT_NEAR(bar->fillAmount, 1.f / 60.f, 1e-6f);
}

}  // namespace
