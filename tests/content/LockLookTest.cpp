#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "ShiverProcess.h"
#include "content/Content.h"
#include "content/items/LockTemplates.h"
#include "content/kit/Scale.h"
#include "content/look/Torch.h"
#include "engine/camera/Camera.h"
#include "engine/math/Quaternion.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectPath.h"
#include "engine/scene/SceneManager.h"
#include "game/minigames/LockPassword.h"

using namespace engine;
namespace items = content::items;

namespace {
std::filesystem::path ShotDir() {
    std::filesystem::path dir = std::filesystem::current_path() / "look-shots";
    std::filesystem::create_directories(dir);
    return dir;
}
constexpr float kEye = content::kit::kEyeHeight;

// A number lock and its clues in the first chapter's hall, seen with the torch from a step away.
class LockLookTest : public RenderTest {
  protected:
    void SetUp() override {
        RenderTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        window().SetSize(640, 360);
        content::RegisterAll();
        SceneManager::LoadScene("Map1");
        Frames(1);
        eyes = GameObject::Create("Main Camera");
        eyes->tag = "MainCamera";
        eyes->AddComponent<Camera>()->fieldOfView = 60;
        content::look::AddTorch(eyes->transform());
        Frames(1);
    }
    void Look(Vector3 from, Vector3 at) {
        eyes->transform()->SetPosition(from);
        eyes->transform()->SetRotation(Quaternion::LookRotation((at - from).normalized()));
    }
    Shot Save(const std::string& name) {
        Frames(3);
        Shot s = Screenshot();
        EXPECT_TRUE(PngFile::Write((ShotDir() / (name + ".png")).string(), s.width, s.height, s.rgba));
        return s;
    }
    static float Changed(const Shot& a, const Shot& b) {
        int changed = 0;
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x) {
                Color p = a.At(x, y), q = b.At(x, y);
                changed += std::fabs(p.r - q.r) + std::fabs(p.g - q.g) + std::fabs(p.b - q.b) > 0.12f;
            }
        return static_cast<float>(changed) / static_cast<float>(a.width * a.height);
    }

    GameObject* eyes = nullptr;
};
}  // namespace

TEST_F(LockLookTest, TheKeypadItsDisplayAndItsCluesAreSeen) {
    SKIP_UNDER_SANITIZERS();
    LockPassword* lock = nullptr;
    GameObject* clues = nullptr;
    Runtime::Current().Build([&] {
        Transform* root = ObjectPath::Find("Map1")->transform();
        lock = items::PlaceNumberLock(root, {.name = "TestLock", .position = {2, 0, 20}, .code = "7315"});
        clues = GameObject::Create("TestClues", root);
        for (int i = 0; i < 4; ++i)
            items::PlaceClue(clues->transform(), lock,
                             {.name = "Clue " + std::to_string(i),
                              .position = {-4.5f + 1.5f * static_cast<float>(i), 6.5f, 22}});
    });
    Frames(1);
    Look({2, kEye, 16}, {2, kEye - 0.3f, 20});
    Shot with = Save("number-lock");
    lock->gameObject()->SetActive(false);
    Shot without = Save("number-lock-hidden");
    lock->gameObject()->SetActive(true);
    EXPECT_GT(Changed(with, without), 0.1f) << "the keypad stands out of the wall";

    const Shot blank = Save("number-lock");
    lock->PressNumberPass(7);
    EXPECT_GT(Changed(blank, Save("number-lock-one-digit")), 0.0005f) << "a digit shows on the display";
    for (int d : {3, 1, 5}) lock->PressNumberPass(d);
    Frames(40, 1.0 / 60);
    EXPECT_EQ(lock->textMeshCode->text, "PASS");
    EXPECT_GT(Changed(blank, Save("number-lock-pass")), 0.002f) << "PASS shows in green";

    Look({-2.25f, kEye, 17}, {-2.25f, 6.5f, 22});
    Shot board = Save("number-lock-clues");
    clues->SetActive(false);
    EXPECT_GT(Changed(board, Save("number-lock-clues-hidden")), 0.03f) << "the clue boards are seen";
}
