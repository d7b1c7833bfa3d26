/*
 * Checks the matrices behind the camera first, then the camera's conversions between world,
 * viewport and screen points, and last how Camera::main picks a camera. The same few placements
 * feed the matrix, ray and round-trip tests, so these run both with and without rotation. Viewport
 * coordinates run from 0 to 1 and screen coordinates are pixels; in both, z is the depth along the
 * view axis. Screen size is shared state, read by the camera's aspect and its pixel conversions.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "EngineFixture.h"
#include "engine/camera/Camera.h"
#include "engine/input/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"

using namespace engine;

namespace {
void ExpectNear(Vector3 a, Vector3 b, float tolerance, const char* what = "") {
    EXPECT_NEAR(a.x, b.x, tolerance) << what;
    EXPECT_NEAR(a.y, b.y, tolerance) << what;
    EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

struct Placement {
    Vector3 position;
    Vector3 euler;
};
// From no rotation at all, through yaw alone and pitch with yaw, to all three angles at once, so
// that a swapped axis or a wrong order of rotations shows up in at least one of them.
const Placement kPlacements[] = {
    {{0, 0, 0}, {0, 0, 0}},
    {{3, 1.7f, -4}, {0, 90, 0}},
    {{-2, 5, 8}, {35, -120, 0}},
    {{1, 2, 3}, {-60, 10, 25}},
};

class CameraTest : public EngineTest {
  protected:
    // Cameras made in a loop stay in the scene until the test ends. The tests therefore work on
    // the returned pointer, and Camera::main is asked just where the test controls which cameras
    // exist.
    Camera* MakeCamera(const Placement& p, std::string tag = "MainCamera") {
        auto* go = GameObject::Create("cam");
        go->tag = std::move(tag);
        go->transform()->SetPosition(p.position);
        go->transform()->SetEulerAngles(p.euler);
        return go->AddComponent<Camera>();
    }
};
}  // namespace

TEST(Matrix4x4, InverseUndoesATransform) {
    for (const Placement& p : kPlacements) {
        // The uneven scale matters: a pure rotation is inverted by its transpose, so without scale
        // a wrong inverse of the upper 3x3 part could pass.
        Matrix4x4 m = Matrix4x4::TRS(p.position, Quaternion::Euler(p.euler), {2, 0.5f, 3});
        Matrix4x4 product = m * m.inverse();
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) EXPECT_NEAR(product(r, c), r == c ? 1.0f : 0.0f, 1e-5f);
        Vector3 point(0.3f, -7, 2);
        ExpectNear(m.inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(point)), point, 1e-4f);
    }
    // A scale of 0 on y flattens space, which cannot be undone, so the inverse is the zero matrix
    // rather than infinities or NaN.
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).inverse()(0, 0), 0.0f) << "singular gives zero";
}

TEST(Matrix4x4, PerspectiveMapsTheClipPlanesToTheDepthRange) {
    struct Case {
        float nearPlane, farPlane;
    } cases[] = {{0.3f, 1000}, {0.1f, 50}, {1, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.farPlane);
        Matrix4x4 p = Matrix4x4::Perspective(60, 16.0f / 9.0f, c.nearPlane, c.farPlane);
        // MultiplyPoint divides by w, so the results are in normalised device coordinates, where
        // depth runs from -1 at the near plane to 1 at the far plane. View space here looks along
        // +z.
        EXPECT_NEAR(p.MultiplyPoint({0, 0, c.nearPlane}).z, -1, 1e-4f);
        EXPECT_NEAR(p.MultiplyPoint({0, 0, c.farPlane}).z, 1, 1e-4f);
        EXPECT_GT(p.MultiplyPoint({0, 0, c.farPlane * 1.01f}).z, 1) << "beyond the far plane is clipped";
        // The top edge of a 60 degree view at depth d sits d * tan(30) up.
        EXPECT_NEAR(p.MultiplyPoint({0, 10 * std::tan(30 * Mathf::Deg2Rad), 10}).y, 1, 1e-4f);
    }
}

TEST_F(CameraTest, TheRayThroughTheScreenCentreIsTheForwardAxis) {
    for (const Placement& p : kPlacements) {
        Camera* cam = MakeCamera(p);
        // The centre of a 1920 x 1080 screen, the size this test relies on without setting it.
        Ray ray = cam->ScreenPointToRay(Vector2(960, 540));
        ExpectNear(ray.direction, cam->transform()->forward(), 1e-5f);
        ExpectNear(ray.origin, p.position + cam->transform()->forward() * cam->nearClipPlane, 1e-4f,
                   "on the near plane");
        ExpectNear(cam->ViewportPointToRay({0.5f, 0.5f, 0}).direction, cam->transform()->forward(), 1e-5f);
    }
}

TEST_F(CameraTest, ScreenAndWorldPointsRoundTrip) {
    struct Size {
        int w, h;
    } sizes[] = {{1920, 1080}, {1280, 720}, {800, 1200}};
    // Pixels in x and y, depth in z. The points stay the same for each screen size, so (1920,
    // 1080) lies outside an 800 x 1200 screen and must still round-trip, without clamping.
    Vector3 screenPoints[] = {{0, 0, 0.3f}, {1920, 1080, 5}, {100, 900, 42}, {960, 540, 999}};
    for (const Size& size : sizes) {
        Screen::SetResolution(size.w, size.h);
        for (const Placement& p : kPlacements) {
            Camera* cam = MakeCamera(p);
            EXPECT_FLOAT_EQ(cam->aspect(), static_cast<float>(size.w) / static_cast<float>(size.h));
            for (Vector3 s : screenPoints) {
                Vector3 world = cam->ScreenToWorldPoint(s);
                // The tolerance grows with depth, as float error does: 0.002 up to a depth of 1,
                // and 0.084 at 42.
                ExpectNear(cam->WorldToScreenPoint(world), s, 2e-3f * std::max(1.0f, s.z));
                // The depth is the distance along the view axis.
                EXPECT_NEAR(Vector3::Dot(world - p.position, cam->transform()->forward()), s.z, 1e-3f * s.z);
            }
        }
    }
}

TEST_F(CameraTest, WorldPointsLandWhereTheFieldOfViewSays) {
    Camera* cam = MakeCamera({});
    cam->fieldOfView = 90;  // at depth d the view spans ±d vertically, ±d·aspect across
    float aspect = 1920.0f / 1080.0f;
    // In the last row the view at depth 20 reaches 20 * aspect to each side, so 5 * aspect is a
    // quarter of the way to the right edge: 0.5 + 0.25 * 0.5 = 0.625.
    struct Case {
        Vector3 world;
        Vector3 viewport;
    } cases[] = {
        {{0, 0, 10}, {0.5f, 0.5f, 10}},
        {{0, 10, 10}, {0.5f, 1, 10}},
        {{-10 * aspect, -10, 10}, {0, 0, 10}},
        {{5 * aspect, 0, 20}, {0.625f, 0.5f, 20}},
    };
    for (const Case& c : cases) ExpectNear(cam->WorldToViewportPoint(c.world), c.viewport, 1e-4f);
    EXPECT_LT(cam->WorldToViewportPoint({0, 0, -5}).z, 0) << "behind the camera reads as negative depth";
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    // Created before the tagged cameras, so that creation order alone would pick it.
    Camera* other = MakeCamera({}, "Untagged");
    Camera* first = MakeCamera({});
    Camera* second = MakeCamera({});
    EXPECT_EQ(Camera::main(), first);
    first->set_enabled(false);
    EXPECT_EQ(Camera::main(), second);
    // A camera drops out through its inactive object just as through being disabled itself.
    second->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    other->gameObject()->tag = "MainCamera";
    EXPECT_EQ(Camera::main(), other) << "the tag is read when asked";
}
