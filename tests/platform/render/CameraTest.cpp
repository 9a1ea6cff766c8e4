// Camera conversions between the world and screen pixels (bottom-left origin, y up).

#include "platform/core/Screen.h"
#include "platform/render/RenderFixture.h"

class CameraTest : public RenderFixture {};

TEST_F(CameraTest, OrthographicCameraMapsItsViewOntoTheScreen) {
    Camera* cam = AddCamera(4.f);  // 8 units high on 400 px: 50 px per unit
    cam->transform->localPosition = {1, 1, -10};
    // World (3, 5) is 2 units right of and 4 above the camera at (1, 1), so it lands on 100 + 2 *
    // 50 = 200 and 200 + 4 * 50 = 400, the top right corner.
    struct Case {
        Vector3 world;
        Vector2 screen;
    } cases[] = {
        {{1, 1, 0}, {100, 200}}, {{0, 0, 0}, {50, 150}}, {{3, 5, 0}, {200, 400}}, {{-1, -3, 7}, {0, 0}}};
    for (auto& c : cases) {
        Vector3 s = cam->WorldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(s.y, c.screen.y, 1e-3f);
        // Screen z is the distance in front of the camera, which stands at z = -10, so world z 7
        // gives 17. The way back needs that depth to recover the point.
        EXPECT_NEAR(s.z, c.world.z + 10, 1e-3f);
        Vector3 back = cam->ScreenToWorldPoint({c.screen.x, c.screen.y, c.world.z + 10});
        EXPECT_NEAR(back.x, c.world.x, 1e-3f);
        EXPECT_NEAR(back.y, c.world.y, 1e-3f);
        EXPECT_NEAR(back.z, c.world.z, 1e-3f);
    }
    Ray ray = cam->ScreenPointToRay({50, 150});
    // The ray starts on the near plane, not at the camera, so the plane z = 0 is 10 minus the near
    // distance away.
    EXPECT_NEAR(ray.GetPoint(10 - cam->nearClipPlane).z, 0.f, 1e-3f);
    EXPECT_NEAR(ray.origin.x, 0.f, 1e-3f);
}

TEST_F(CameraTest, PerspectiveRayPassesThroughTheWorldPointItCameFrom) {
    Camera* cam = AddCamera();
    cam->orthographic = false;
    cam->fieldOfView = 60.f;
    Vector3 world{0.7f, -1.2f, 3.f};
    Vector3 s = cam->WorldToScreenPoint(world);
    Ray ray = cam->ScreenPointToRay({s.x, s.y});
    // Walks as far along the ray as the point is from its origin, which ends on the point only if
    // the ray is aimed at it.
    Vector3 hit = ray.GetPoint((world - ray.origin).magnitude());
    EXPECT_NEAR(hit.x, world.x, 1e-3f);
    EXPECT_NEAR(hit.y, world.y, 1e-3f);
}

TEST_F(CameraTest, MainIsTheTaggedCameraElseTheFirstEnabledOne) {
    EXPECT_EQ(Camera::main(), nullptr);
    auto* plain = GameObject::Create("Other")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), plain);
    // This camera is made after the plain one and still wins, so the tag counts for more than the
    // order of creation.
    Camera* tagged = AddCamera();
    EXPECT_EQ(Camera::main(), tagged);
    tagged->gameObject->SetActive(false);
    EXPECT_EQ(Camera::main(), plain);
    Destroy(plain->gameObject);
    // Runs a frame so that the destroy has taken effect; the tagged camera is still inactive,
    // which leaves none to find.
    Engine::Frame();
    EXPECT_EQ(Camera::main(), nullptr);
}
