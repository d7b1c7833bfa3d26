/*
 * Checks which folder is picked for the game's data: one set explicitly, then XDG_DATA_HOME, then
 * a default below HOME. Each case arranges the environment and the explicit choice first, then
 * calls DataDirectory::Get() and compares the path. Both the environment and the chosen folder are
 * shared by the whole process, so they are put back after every test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/DataDirectory.h"
#include "engine/prefs/TempDirectory.h"

using engine::DataDirectory;
namespace fs = std::filesystem;

namespace {
// Sets or clears an environment variable for one test and puts the old value back after.
class ScopedEnvironment {
  public:
    ScopedEnvironment(const char* name, const std::optional<std::string>& value) : name_(name) {
        // The old value is copied because getenv's pointer may not survive the setenv that
        // follows. A variable that was unset stays nullopt, which is different from one set to an
        // empty string.
        if (const char* old = std::getenv(name)) old_ = old;
        Apply(value);
    }
    ~ScopedEnvironment() { Apply(old_); }

  private:
    void Apply(const std::optional<std::string>& value) {
        if (value) {
            setenv(name_, value->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    // Only the pointer is kept, so the name has to outlive this object; the tests pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

struct Case {
    const char* name;
    const char* chosen;              // relative to the test folder; null: nothing set
    std::optional<std::string> xdg;  // relative values stay relative; "@" stands for the test folder
    const char* expected;            // relative to the test folder
};

std::optional<std::string> Resolve(const std::optional<std::string>& value, const fs::path& root) {
    if (!value || !value->starts_with('@')) return value;
    // The text after "@" brings its own slash: "@/xdg" becomes the test folder followed by "/xdg".
    // Other values pass through unchanged, the empty one included.
    return root.string() + value->substr(1);
}

class DataDirectoryTest : public ::testing::TestWithParam<Case> {
  protected:
    void SetUp() override { engine::Log::SetEcho(false); }
    // An empty path clears the explicit choice, which would otherwise carry over into the next
    // test.
    void TearDown() override { DataDirectory::Set({}); }
    TempDirectory temp;
};

TEST_P(DataDirectoryTest, PicksAndCreatesTheFolder) {
    const Case& c = GetParam();
    // HOME points into the test folder, so even the fallback cases leave the user's real data
    // alone.
    ScopedEnvironment home("HOME", temp.path().string() + "/home");
    ScopedEnvironment xdg("XDG_DATA_HOME", Resolve(c.xdg, temp.path()));
    if (c.chosen) DataDirectory::Set(temp.path() / c.chosen);

    fs::path dir = DataDirectory::Get();

    EXPECT_EQ(dir, temp.path() / c.expected);
    // Nothing here creates the expected folder beforehand, so Get() must have made it, parents
    // included.
    EXPECT_TRUE(fs::is_directory(dir));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DataDirectoryTest,
    ::testing::Values(Case{"CommandLineWins", "given/data", "@/xdg", "given/data"},
                      Case{"XdgDataHome", nullptr, "@/xdg", "xdg/shiver"},
                      Case{"HomeWithoutXdg", nullptr, std::nullopt, "home/.local/share/shiver"},
                      Case{"EmptyXdgIsUnset", nullptr, "", "home/.local/share/shiver"},
                      Case{"RelativeXdgIsIgnored", nullptr, "relative/xdg", "home/.local/share/shiver"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(DataDirectory, SettingEmptyGoesBackToTheDefault) {
    TempDirectory temp;
    // Declared after temp, so the variable is restored before the folder it names is removed.
    ScopedEnvironment xdg("XDG_DATA_HOME", temp.path().string());
    DataDirectory::Set(temp.path() / "given");
    DataDirectory::Set({});
    EXPECT_EQ(DataDirectory::Get(), temp.path() / "shiver");
}
}  // namespace
