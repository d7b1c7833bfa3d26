#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "content/Content.h"
#include "content/kit/Scale.h"
#include "content/look/Torch.h"
#include "engine/camera/Camera.h"
#include "engine/math/Quaternion.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

// Things placed in the first chapter's look, seen with the torch in a small window; the
// pictures are kept in the build tree's look-shots folder for a person to look at.
class LookTest : public RenderTest {
  protected:
    static constexpr float kEye = content::kit::kEyeHeight;

    void SetUp() override {
        RenderTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        window().SetSize(640, 360);
        content::RegisterAll();
        engine::SceneManager::LoadScene("Map1");
        Frames(1);
        eyes = engine::GameObject::Create("Main Camera");
        eyes->tag = "MainCamera";
        eyes->AddComponent<engine::Camera>()->fieldOfView = 60;
        content::look::AddTorch(eyes->transform());
        Frames(1);
    }
    void Look(engine::Vector3 from, engine::Vector3 at) {
        eyes->transform()->SetPosition(from);
        eyes->transform()->SetRotation(engine::Quaternion::LookRotation((at - from).normalized()));
    }
    Shot Save(const std::string& name) {
        Frames(3);
        Shot s = Screenshot();
        EXPECT_TRUE(
            engine::PngFile::Write((ShotDir() / (name + ".png")).string(), s.width, s.height, s.rgba));
        return s;
    }
    // The share of pixels that differ clearly between two pictures of one view.
    static float Changed(const Shot& a, const Shot& b) {
        int changed = 0;
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x) {
                engine::Color p = a.At(x, y), q = b.At(x, y);
                changed += std::fabs(p.r - q.r) + std::fabs(p.g - q.g) + std::fabs(p.b - q.b) > 0.12f;
            }
        return static_cast<float>(changed) / static_cast<float>(a.width * a.height);
    }
    // The piece is seen: hiding it changes more than `share` of the view.
    void ExpectSeen(engine::GameObject* piece, const std::string& name, float share) {
        Shot with = Save(name);
        piece->SetActive(false);
        Shot without = Save(name + "-hidden");
        piece->SetActive(true);
        EXPECT_GT(Changed(with, without), share) << name << " stands out of its surroundings";
    }

    engine::GameObject* eyes = nullptr;

  private:
    static std::filesystem::path ShotDir() {
        std::filesystem::path dir = std::filesystem::current_path() / "look-shots";
        std::filesystem::create_directories(dir);
        return dir;
    }
};
