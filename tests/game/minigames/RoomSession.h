#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ScenarioRun.h"
#include "ShiverProcess.h"
#include "app/Scenario.h"
#include "app/Session.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdk/AdMediation.h"
#include "game/data/GameManager.h"
#include "game/flow/GameController.h"

// The game as the app runs it, headless, for a player past the tutorial (unless told), playing a
// test room registered as chapter 9 ("Map9") and built by `build`.
class RoomSession {
  public:
    using Json = app::Scenario::Json;
    static constexpr const char* kMap = "Map9";

    // `remote`, when given, is the remote configuration the session fetches (its JSON).
    RoomSession(const std::string& name, std::function<void()> build, const std::string& remote = "",
                bool pastTheTutorial = true)
        : dir(name) {
        engine::Log::SetEcho(false);
        if (!remote.empty()) {
            std::filesystem::create_directories(dir.path / "data" / "sdk");
            std::ofstream(dir.path / "data" / "sdk" / "remote.json") << remote;
        }
        app::Options options;
        options.headless = true;
        options.dataDir = (dir.path / "data").string();
        session = std::make_unique<app::Session>(options, false);
        engine::SceneManager::Register(kMap, std::move(build));
        auto started = [] {
            return GameController::Instance() && GameController::Instance()->MapController();
        };
        for (int i = 0; i < 60 * 30 && !started(); ++i) session->Frame();
        if (pastTheTutorial) GameManager::Instance()->SetTutorials(true);
        GameController::Instance()->ChooseChapter(8);
        session->Advance(3);
        for (int i = 0; i < 60 * 30 && engine::sdk::AdMediation::Get().AdOnScreen(); ++i) session->Frame();
    }

    // Runs the steps (a JSON array) on the room; the exit code the app would give.
    int Run(const std::string& steps, std::vector<Json>& lines) {
        return RunScenarioText(*session, R"({"steps": )" + steps + "}", lines);
    }

    ScratchDir dir;
    std::unique_ptr<app::Session> session;
};
