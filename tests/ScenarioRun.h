#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "ShiverProcess.h"
#include "app/Options.h"
#include "app/Scenario.h"
#include "app/Session.h"
#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"

// Runs a scenario text on a session in this process and collects its lines; returns the exit
// code the app would give (-1 when the text does not parse, which also fails the test).
inline int RunScenarioText(app::Session& session, const std::string& text,
                           std::vector<app::Scenario::Json>& lines) {
    std::string error;
    auto scenario = app::Scenario::Parse(text, error);
    EXPECT_TRUE(scenario) << error;
    if (!scenario) return -1;
    std::ostringstream out;
    int code = scenario->Execute(session, out);
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) lines.push_back(app::Scenario::Json::parse(line));
    return code;
}

// The text of a scenario file of tests/app/scenarios/.
inline std::string ReadScenarioFile(const std::string& name) {
    std::ifstream in(std::string(SHIVER_SOURCE_DIR) + "/tests/app/scenarios/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The steps of a scenario file of tests/app/scenarios/, as a JSON array's text.
inline std::string ReadScenarioSteps(const std::string& name) {
    return app::Scenario::Json::parse(ReadScenarioFile(name))["steps"].dump();
}

// A scenario's lines, one a line, for a failure's message.
inline std::string DumpLines(const std::vector<app::Scenario::Json>& lines) {
    std::string out;
    for (const app::Scenario::Json& l : lines) out += l.dump() + "\n";
    return out;
}

// The game as the app runs it, headless, on a scratch data folder: what is saved before the
// start (`Save`, the remote configuration with `RemoteServes`), then `Start`, then scenarios
// `Run` on it, each one's lines in `lines`.
class SavedGameTest : public ::testing::Test {
  protected:
    using Json = app::Scenario::Json;
    static constexpr const char* kPastTheTutorial = R"({"Tutorials":true,"SensitivityCam":0.5})";

    explicit SavedGameTest(const std::string& tag) : dir(tag) { engine::Log::SetEcho(false); }
    void Save(const std::string& key, const std::string& value) {
        engine::Preferences::Open(Data());
        engine::Preferences::SetString(key, value);
        engine::Preferences::Close();
    }
    void RemoteServes(const std::string& json) {
        std::filesystem::create_directories(dir.path / "data" / "sdk");
        std::ofstream(dir.path / "data" / "sdk" / "remote.json") << json;
    }
    void Start() {
        app::Options options;
        options.headless = true;
        options.dataDir = Data();
        session = std::make_unique<app::Session>(options, false);
    }
    int Run(const std::string& text) {
        lines.clear();
        return RunScenarioText(*session, text, lines);
    }
    std::string Data() const { return (dir.path / "data").string(); }
    std::string Dump() const { return DumpLines(lines); }
    std::string Last() const { return lines.empty() ? "" : lines.back().dump(); }

    ScratchDir dir;
    std::unique_ptr<app::Session> session;
    std::vector<Json> lines;
};
