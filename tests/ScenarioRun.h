#pragma once
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/Scenario.h"
#include "app/Session.h"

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
