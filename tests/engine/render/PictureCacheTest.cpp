/*
 * Stores pictures in a cache folder of the test's own and checks what comes back: the same pixels
 * and name for a matching request, null for a wrong size, an unknown name or a damaged file. The
 * folder is state shared by the whole process, so each test sets it up at the start and switches
 * the cache off at the end.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/render/Picture.h"
#include "engine/render/PictureCache.h"

using engine::Picture;
using engine::PictureCache;

namespace {
class PictureCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test runs at the same time out of each other's folder. Leftovers
        // are deleted before the cache is pointed there, so an old file cannot answer a Load.
        dir = std::filesystem::temp_directory_path() / ("shiver-picture-cache-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        PictureCache::SetFolder(dir.string());
    }
    void TearDown() override {
        // Switched off before the folder goes, so later tests in this process do not keep using
        // it.
        PictureCache::SetFolder("");
        std::filesystem::remove_all(dir);
    }
    static std::shared_ptr<Picture> Painted(const std::string& name, int w, int h) {
        auto p = std::make_shared<Picture>(w, h, name);
        // Neighbouring bytes differ, and the values wrap at 256 (i = 36 gives 255, i = 37 gives
        // 6), so the pattern repeats only after 256 bytes and shifted or swapped bytes would show.
        for (size_t i = 0; i < p->pixels().size(); ++i) p->pixels()[i] = static_cast<uint8_t>(i * 7 + 3);
        return p;
    }
    // The one file the cache keeps.
    std::filesystem::path Kept() const {
        // Returns the first file found at any depth, so it is clear which one only while a single
        // file exists. The folder itself must exist, or the iterator throws; with no file the path
        // is empty.
        for (const auto& e : std::filesystem::recursive_directory_iterator(dir))
            if (e.is_regular_file()) return e.path();
        return {};
    }
    std::filesystem::path dir;
};
}  // namespace

TEST_F(PictureCacheTest, APictureComesBackAsItWasStoredAndOnlyAtItsSize) {
    auto painted = Painted("Hint/Map1: the key", 5, 3);
    EXPECT_EQ(PictureCache::Load(painted->name(), 5, 3), nullptr);
    PictureCache::Store(*painted);
    auto back = PictureCache::Load(painted->name(), 5, 3);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->pixels(), painted->pixels());
    EXPECT_EQ(back->name(), painted->name());
    // 3 by 5 has the same 15 pixels as 5 by 3, so the amount of data alone cannot tell them apart.
    EXPECT_EQ(PictureCache::Load(painted->name(), 3, 5), nullptr);
    EXPECT_EQ(PictureCache::Load("another", 5, 3), nullptr);
    // The name's characters outside letters and digits do not reach the file system.
    EXPECT_EQ(Kept().filename().string().find_first_of(" :/"), std::string::npos);
}

TEST_F(PictureCacheTest, ADamagedFileIsPaintedAgainNotRead) {
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> damage;
    };
    const Case cases[] = {
        {"cut short",
         [](const std::filesystem::path& f) {
             std::filesystem::resize_file(f, std::filesystem::file_size(f) - 1);
         }},
        {"too long", [](const std::filesystem::path& f) { std::ofstream(f, std::ios::app) << 'x'; }},
        {"not ours",
         [](const std::filesystem::path& f) { std::ofstream(f, std::ios::trunc) << "PNG garbage"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto painted = Painted("damaged", 4, 4);
        PictureCache::Store(*painted);
        c.damage(Kept());
        EXPECT_EQ(PictureCache::Load("damaged", 4, 4), nullptr);
        // The next case stores anew and damages whatever Kept finds, so the damaged file must not
        // stay behind.
        std::filesystem::remove(Kept());
    }
}

TEST_F(PictureCacheTest, OffWithoutAFolderAndAnotherBuildsFilesAreRemoved) {
    std::filesystem::create_directories(dir / "another-build");
    std::ofstream(dir / "another-build" / "old.rgba") << "old";
    // Setting the same folder again is what triggers the clearing of other builds' folders.
    PictureCache::SetFolder(dir.string());
    EXPECT_FALSE(std::filesystem::exists(dir / "another-build"));
    PictureCache::SetFolder("");
    EXPECT_FALSE(PictureCache::enabled());
    PictureCache::Store(*Painted("off", 2, 2));
    EXPECT_EQ(PictureCache::Load("off", 2, 2), nullptr);
    // Shows that Store wrote nothing while off, where a null from Load alone could also mean that
    // reading was off.
    EXPECT_TRUE(Kept().empty());
}
