// The draw pass as a player sees it: real pixels from the software renderer, probed at points.

#include <algorithm>
#include <stdexcept>

#include "platform/core/Coroutine.h"
#include "platform/device/ScreenCapture.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderFixture.h"
#include "platform/render/SpriteRenderer.h"

namespace {
const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kWhite{1, 1, 1, 1};

// 1 x 1 world unit square sprite (8 px at 8 pixels per unit).
SpriteRenderer* AddSquare(const char* name, Color c, Vector3 at, int order = 0) {
    GameObject* o = GameObject::Create(name);
    o->transform->localPosition = at;
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite = Sprite::Create(Solid(c));
    r->sprite->pixelsPerUnit = 8;
    r->sortingOrder = order;
    return r;
}

// A quad mesh from (-h, -h) to (h, h) with uv v = 1 at the top.
MeshRenderer* AddQuadMesh(const char* name, Vector3 at, float h, std::shared_ptr<Texture> tex) {
    GameObject* o = GameObject::Create(name);
    o->transform->localPosition = at;
    // A reference to the filter's own mesh, so the assignments below fill it in place.
    auto& mesh = *o->AddComponent<MeshFilter>()->mesh;
    mesh.vertices = {{-h, -h, 0}, {h, -h, 0}, {h, h, 0}, {-h, h, 0}};
    mesh.uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // White vertex colours leave the texture's colours as they are, because the two are
    // multiplied.
    mesh.colors = {kWhite, kWhite, kWhite, kWhite};
    // Two triangles that share the diagonal from corner 0 to corner 2.
    mesh.triangles = {0, 1, 2, 0, 2, 3};
    auto* r = o->AddComponent<MeshRenderer>();
    r->material->mainTexture = std::move(tex);
    return r;
}

// Fails whenever it is drawn, with a fixed text that the test can look for in the log.
class ThrowingRenderer : public Renderer {
  public:
    void Render(const Camera&) override { throw std::runtime_error("broken renderer"); }
};
}  // namespace

class DrawPassTest : public RenderFixture {};

TEST_F(DrawPassTest, FrameShowsBackgroundWorldAndOverlayAtTheirPlaces) {
    AddCamera(4.f, {0.2f, 0.4f, 0.6f, 1});
    AddSquare("Sprite", kRed, {-1, 2, 0});                // screen centre (50, 100)
    AddQuadMesh("Mesh", {1, -2, 0}, 0.5f, Solid(kBlue));  // screen centre (150, 300)
    // Overlay rectangles are in screen pixels with y running down. This one covers x 40..50 and y
    // 90..100, a part of the sprite, which spans 25..75 by 75..125.
    int id = RenderSystem::AddOverlay(0, [] { Graphics::DrawQuad(nullptr, {40, 90, 10, 10}, kGreen); });
    auto frame = DrawOneFrame();
    // Removed before the first ASSERT, which could leave the test early and keep the overlay
    // registered.
    RenderSystem::RemoveOverlay(id);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->opaque);
    EXPECT_COLOR_NEAR(At(frame, 2, 2), (Color{0.2f, 0.4f, 0.6f, 1}));
    // Inside the sprite but clear of the overlay, so the sprite's own colour shows.
    EXPECT_COLOR_NEAR(At(frame, 58, 108), kRed);
    EXPECT_COLOR_NEAR(At(frame, 150, 300), kBlue);
    EXPECT_COLOR_NEAR(At(frame, 45, 95), kGreen);  // the overlay covers the sprite
    EXPECT_COLOR_NEAR(At(frame, 100, 200), (Color{0.2f, 0.4f, 0.6f, 1}));
}

TEST_F(DrawPassTest, HigherSortingOrderDrawsOnTopThenNearerObjects) {
    AddCamera();
    // Red lies at a greater z than green, so by distance alone it would be covered; its sorting
    // order of 1 lifts it.
    AddSquare("RedOnTop", kRed, {0, 0, 5}, 1);
    AddSquare("GreenBelow", kGreen, {0, 0, -5}, 0);
    AddSquare("BlueFar", kBlue, {0, 2, 3});
    AddSquare("WhiteNear", kWhite, {0.2f, 2, 1});  // same order, nearer: drawn after the blue one
    auto frame = DrawOneFrame();
    EXPECT_COLOR_NEAR(At(frame, 100, 200), kRed);
    // At 50 px per unit the white square spans x 85..135 and the blue one 75..125. They overlap at
    // x = 105, where white must win, while x = 80 belongs to blue alone.
    EXPECT_COLOR_NEAR(At(frame, 105, 100), kWhite);
    EXPECT_COLOR_NEAR(At(frame, 80, 100), kBlue);
}

TEST_F(DrawPassTest, InactiveDisabledAndCulledRenderersAreNotDrawn) {
    // Clears bit 3 of the mask and leaves the others set, so this camera skips layer 3 and sees
    // the other layers.
    AddCamera()->cullingMask = ~(1 << 3);
    AddSquare("Hidden", kRed, {-1, 2, 0})->gameObject->SetActive(false);
    AddSquare("Disabled", kGreen, {1, 2, 0})->SetEnabled(false);
    AddSquare("OtherLayer", kBlue, {0, -2, 0})->gameObject->layer = 3;
    auto frame = DrawOneFrame();
    // These are the centres of the three squares, in the order they were added; black there means
    // that nothing was drawn over the background.
    for (auto [x, y] : {std::pair{50, 100}, {150, 100}, {100, 300}})
        EXPECT_COLOR_NEAR(At(frame, x, y), Color::black());
}

// The pass's own record of what it drew is what the scenes' once-a-frame check relies on.
TEST_F(DrawPassTest, ARendererSeenByTwoCamerasIsListedTwiceAndSplitLayersOnce) {
    Camera* first = AddCamera();
    Camera* second = AddCamera();
    SpriteRenderer* shared = AddSquare("Shared", kRed, {0, 0, 0});
    SpriteRenderer* own = AddSquare("Own", kBlue, {1, 1, 0});
    own->gameObject->layer = 3;
    // The two masks are complements: the first camera sees everything but layer 3 and the second
    // just layer 3, so each square is drawn by one camera.
    first->cullingMask = ~(1 << 3);
    second->cullingMask = 1 << 3;
    DrawOneFrame();
    // The list follows the order of drawing, the first camera's square before the second's.
    EXPECT_EQ(RenderSystem::DrawnThisFrame(), (std::vector<const Renderer*>{shared, own}));

    // With all bits set in both masks, each camera draws the shared square, and the list keeps
    // both entries instead of merging them.
    first->cullingMask = second->cullingMask = ~0;
    DrawOneFrame();
    EXPECT_EQ(
        std::count(RenderSystem::DrawnThisFrame().begin(), RenderSystem::DrawnThisFrame().end(), shared), 2);
}

TEST_F(DrawPassTest, OverlaysDrawByOrderAfterTheWorld) {
    AddCamera();
    // A sorting order of 100 is higher than either overlay's order, yet it ranks the sprite only
    // within the world, which is drawn before the overlays.
    AddSquare("World", kRed, {0, 0, 0}, 100);
    // Added first but with the higher order, so it ends up on top only if the order decides and
    // not the sequence of the AddOverlay calls.
    int a = RenderSystem::AddOverlay(5, [] { Graphics::DrawQuad(nullptr, {90, 190, 20, 20}, kBlue); });
    int b = RenderSystem::AddOverlay(-5, [] { Graphics::DrawQuad(nullptr, {80, 180, 40, 40}, kGreen); });
    auto frame = DrawOneFrame();
    RenderSystem::RemoveOverlay(a);
    RenderSystem::RemoveOverlay(b);
    EXPECT_COLOR_NEAR(At(frame, 100, 200), kBlue);
    // Inside the green quad (80..120 by 180..220) but outside the blue one (90..110 by 190..210).
    // The red sprite lies here too, so green also shows that the overlay covers the world.
    EXPECT_COLOR_NEAR(At(frame, 82, 182), kGreen);
}

TEST_F(DrawPassTest, AFailingRendererIsLoggedAndTheRestOfTheFrameStillDraws) {
    AddCamera();
    GameObject::Create("Broken")->AddComponent<ThrowingRenderer>();
    AddSquare("Fine", kRed, {0, 0, 0}, 1);
    auto frame = DrawOneFrame();
    EXPECT_COLOR_NEAR(At(frame, 100, 200), kRed);
    // One frame with one camera calls the broken renderer once, hence a single log entry.
    EXPECT_EQ(LoggedCount("broken renderer"), 1);
}

TEST_F(DrawPassTest, WithoutACameraOnlyOverlaysDraw) {
    AddSquare("Unseen", kRed, {0, 0, 0});
    int id = RenderSystem::AddOverlay(0, [] { Graphics::DrawQuad(nullptr, {0, 0, 10, 10}, kGreen); });
    auto frame = DrawOneFrame();
    RenderSystem::RemoveOverlay(id);
    EXPECT_COLOR_NEAR(At(frame, 5, 5), kGreen);
    // The red square would give a red value of 1 here. The test leaves open what the background
    // looks like without a camera.
    EXPECT_NE(At(frame, 100, 200).r, 1.f);
}

namespace {
// Takes one picture of the screen at the end of a frame. Start launches Run, which suspends until
// the frame is finished and then stores the capture; captured stays null until that has happened.
class Capturer : public Component {
  public:
    std::shared_ptr<Texture> captured;
    void Start() override { StartCoroutine(Run()); }
    Coroutine Run() {
        co_await WaitForEndOfFrame();
        captured = ScreenCapture::Capture();
    }
};
}  // namespace

TEST_F(DrawPassTest, EndOfFrameCaptureSeesTheFinishedFrame) {
    AddCamera(4.f, kWhite);
    AddSquare("Red", kRed, {0, 0, 0});
    auto* capturer = GameObject::Create("Capturer")->AddComponent<Capturer>();
    // The capture needs Start to run and then the end of a frame to arrive, and two frames leave
    // room for both.
    Engine::RunFrames(2);
    ASSERT_NE(capturer->captured, nullptr);
    EXPECT_EQ(capturer->captured->width(), kWidth);
    EXPECT_EQ(capturer->captured->height(), kHeight);
    EXPECT_COLOR_NEAR(capturer->captured->GetPixel(100, 200), kRed);
    EXPECT_COLOR_NEAR(capturer->captured->GetPixel(10, 10), kWhite);
    // The capture must be opaque where just the background shows, so alpha is compared exactly.
    EXPECT_EQ(capturer->captured->GetPixel(10, 10).a, 1.f);
}

// A slow frame runs the steps it owes without drawing them; a capture in one of those steps still
// gets the scene, not an empty target.
TEST_F(DrawPassTest, ACaptureInAStepThatIsNotDrawnStillSeesTheScene) {
    AddCamera(4.f, kWhite);
    AddSquare("Red", kRed, {0, 0, 0});
    auto* capturer = GameObject::Create("Capturer")->AddComponent<Capturer>();
    // Takes the draw pass out of the engine loop, so the two frames run their steps without
    // drawing and the capture has to bring in the scene itself.
    RenderSystem::Uninstall();
    Engine::RunFrames(2);
    // Put back before the assertions, because a failing ASSERT_NE returns at once and would leave
    // later tests without a draw pass.
    RenderSystem::Install();
    ASSERT_NE(capturer->captured, nullptr);
    EXPECT_COLOR_NEAR(capturer->captured->GetPixel(100, 200), kRed);
    EXPECT_COLOR_NEAR(capturer->captured->GetPixel(10, 10), kWhite);
}
