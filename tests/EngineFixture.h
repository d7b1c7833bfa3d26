#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"

// A fresh engine per test: manual clock, headless, an in-memory preference store.
class EngineTest : public ::testing::Test {
  protected:
    EngineTest() {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        engine::Preferences::Close();
    }
    ~EngineTest() override { engine::Preferences::Close(); }

    void Frames(int n, double dt = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i) rt.Step(dt);
    }
    void Seconds(double s, double dt = 1.0 / 60.0) {
        int n = static_cast<int>(std::lround(s / dt));
        Frames(n, dt);
    }

    engine::Runtime rt;
};

// Records hook calls in one shared journal, so tests can assert on the order across objects.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}
