/*
 * Gives each SDK test an engine whose data directory is a scratch folder, with helpers that write
 * files there and read JSON lines back. The destructor resets the directory setting while the
 * folder still exists, because members are destroyed after the destructor's body.
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/prefs/DataDirectory.h"
#include "engine/prefs/TempDirectory.h"

// An engine with the data directory in a scratch folder.
class SdkTest : public EngineTest {
  protected:
    SdkTest() { engine::DataDirectory::Set(dir.path()); }
    ~SdkTest() override { engine::DataDirectory::Set({}); }

    std::filesystem::path Write(const std::string& name, const std::string& text) {
        auto path = dir.path() / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // Ordered JSON keeps the keys as they stand in the file, so tests can compare dumps. A line
    // that is not JSON throws.
    std::vector<nlohmann::ordered_json> Lines(const std::string& name) {
        std::vector<nlohmann::ordered_json> out;
        std::ifstream in(dir.path() / name);
        for (std::string line; std::getline(in, line);) out.push_back(nlohmann::ordered_json::parse(line));
        return out;
    }

    TempDirectory dir;
};
