#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "PlacedThings.h"
#include "ShiverProcess.h"
#include "content/Content.h"
#include "content/scenes/ChapterScenes.h"
#include "engine/camera/Camera.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneManager.h"

using namespace engine;

namespace {
float Luma(Color c) {
    return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}

// Every thing a chapter places, seen from a step in front of it, twice: the second time from a
// hair's breadth aside, far less than a pixel. Drawn plain (each surface in its flat colour,
// no light or texture, whose fine grain would shimmer anyway), surfaces at different depths
// hardly change but at their edges; two coplanar faces of different surfaces fight over every
// pixel and the winner changes all over them: the share of pixels that change is the flicker a
// player sees as stipple.
class SurfaceFightTest : public RenderTest {
  protected:
    static constexpr int kShotWidth = 400, kShotHeight = 300;

    void SetUp() override {
        RenderTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        window().SetSize(kShotWidth, kShotHeight);
        content::RegisterAll();
    }
    // Nothing moves but the view: no grain, no wavering lamps, no dust or drips; plain colours.
    static void HoldStill(GameObject* root) {
        RenderSettings::Current().filmGrain = false;
        RenderSettings::Current().plain = true;
        for (Light* l : root->GetComponentsInChildren<Light>(true)) l->flicker = 0;
        for (ParticleEmitter* p : root->GetComponentsInChildren<ParticleEmitter>(true)) p->set_enabled(false);
    }
    static bool Changed(const Shot& a, const Shot& b, int x, int y) {
        return std::fabs(Luma(a.At(x, y)) - Luma(b.At(x, y))) > 0.06f;
    }
    // The share of the view that flickers in patches: a pixel that changed with its four
    // neighbours, so an edge moved by less than a pixel (a line one pixel wide) counts not.
    static float Flicker(const Shot& a, const Shot& b) {
        int patches = 0;
        for (int y = 1; y + 1 < a.height; ++y)
            for (int x = 1; x + 1 < a.width; ++x)
                patches += Changed(a, b, x, y) && Changed(a, b, x - 1, y) && Changed(a, b, x + 1, y) &&
                           Changed(a, b, x, y - 1) && Changed(a, b, x, y + 1);
        return static_cast<float>(patches) / static_cast<float>(a.width * a.height);
    }
};
}  // namespace

TEST_F(SurfaceFightTest, NoPlacedThingShowsFightingSurfacesAtItsNearestView) {
    SKIP_UNDER_SANITIZERS();
    const std::filesystem::path dir = std::filesystem::current_path() / "look-shots" / "fight";
    std::filesystem::create_directories(dir);
    for (int n = 1; n <= content::kChapterCount; ++n) {
        const std::string map = "Map" + std::to_string(n);
        SCOPED_TRACE(map);
        SceneManager::LoadScene(map);
        Frames(1);
        GameObject* root = FindGameObject(map);
        ASSERT_NE(root, nullptr);
        HoldStill(root);
        GameObject* eyes = GameObject::Create("Main Camera");
        eyes->tag = "MainCamera";
        Camera* cam = eyes->AddComponent<Camera>();
        cam->fieldOfView = 60;
        float worst = 0;
        std::string worstName;
        for (int c = 0; c < root->transform()->childCount(); ++c) {
            GameObject* go = root->transform()->GetChild(c)->gameObject();
            if (!go->activeInHierarchy() || !PlacedThing(go)) continue;
            // Its middle and size from what it draws; looked at from its front (local -z).
            Vector3 lo(1e9f, 1e9f, 1e9f), hi(-1e9f, -1e9f, -1e9f);
            for (MeshRenderer* r : go->GetComponentsInChildren<MeshRenderer>(false)) {
                const Vector3 p = r->transform()->position(), s = r->transform()->lossyScale();
                lo = Vector3::Min(lo, p - s * 0.5f);
                hi = Vector3::Max(hi, p + s * 0.5f);
            }
            if (lo.x > hi.x) continue;
            const Vector3 middle = (lo + hi) * 0.5f;
            const float size = std::max({hi.x - lo.x, hi.y - lo.y, hi.z - lo.z});
            const Vector3 front = go->transform()->rotation() * Vector3(0, 0, -1);
            const Vector3 from = middle + front * std::clamp(1.3f * size, 2.5f, 9.0f) + Vector3(0, 0.6f, 0);
            eyes->transform()->SetPosition(from);
            eyes->transform()->SetRotation(Quaternion::LookRotation((middle - from).normalized()));
            // No time passes between the two: a monster's sway or a platform's ride is no flicker.
            Frames(2, 0);
            const Shot a = Screenshot();
            const Vector3 aside = eyes->transform()->rotation() * Vector3(0.0015f, 0.001f, 0);
            eyes->transform()->SetPosition(from + aside);
            Frames(1, 0);
            const Shot b = Screenshot();
            const float flicker = Flicker(a, b);
            if (flicker > worst) {
                worst = flicker;
                worstName = go->name;
            }
            if (flicker > 0.0005f) {
                // The view, and what flickered in it marked red.
                Shot marked = a;
                for (int y = 0; y < a.height; ++y)
                    for (int x = 0; x < a.width; ++x)
                        if (Changed(a, b, x, y)) {
                            uint8_t* p = &marked.rgba[static_cast<size_t>((y * a.width + x) * 4)];
                            p[0] = 255;
                            p[1] = p[2] = 0;
                        }
                PngFile::Write((dir / (map + " " + go->name + ".png")).string(), a.width, a.height,
                               marked.rgba);
                ADD_FAILURE() << go->name << ": " << 100 * flicker << "% of the view flickers";
            }
        }
        std::printf("%s: the worst flicker is %.3f%% (%s)\n", map.c_str(), 100 * worst, worstName.c_str());
        DestroyImmediate(eyes);
    }
}
