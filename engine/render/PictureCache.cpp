/*
 * Keeps painted pictures as raw files in a folder that belongs to the running build. SetFolder has
 * to come first: it works out that folder and remembers it in a static path, and while the path is
 * empty Load and Store do nothing. Both get the file's path from FileOf, so a picture is found
 * again only under the same name and size. A failed read or write is silent, as the caller can
 * paint the picture again.
 */
#include "engine/render/PictureCache.h"

#include <unistd.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/render/Picture.h"

namespace engine {
namespace {
std::filesystem::path& Folder() {
    static std::filesystem::path folder;
    return folder;
}

// A file is this mark, the width and height, then the RGBA bytes as they are: reading and
// writing cost what the disk does, where compressing them cost more than painting.
constexpr char kMark[8] = {'S', 'H', 'V', 'P', 'I', 'C', '1', '\n'};

// This build: the executable's size and modification time.
std::string BuildStamp() {
    // Any failure returns an empty stamp, which leaves the cache off, since files of different
    // builds could not be told apart.
    std::error_code e;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", e);
    if (e) return "";
    auto size = std::filesystem::file_size(exe, e);
    if (e) return "";
    auto time = std::filesystem::last_write_time(exe, e);
    if (e) return "";
    return std::to_string(size) + "-" +
           std::to_string(static_cast<long long>(time.time_since_epoch().count()));
}

// Only letters, digits, '-' and '_' of the name reach the file system; the hash of the whole
// name keeps names that differ elsewhere apart.
std::filesystem::path FileOf(const std::string& name, int width, int height) {
    std::string safe;
    for (char c : name)
        safe += (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_') ? c : '_';
    // Bounds the length of the file name; the hash below still covers the whole name. "a b" at 32
    // x 16 becomes "a_b-", the hash, then "-32x16.rgba".
    safe = safe.substr(0, 64);
    return Folder() / (safe + "-" + std::to_string(std::hash<std::string>{}(name)) + "-" +
                       std::to_string(width) + "x" + std::to_string(height) + ".rgba");
}
}  // namespace

void PictureCache::SetFolder(const std::string& folder) {
    // Cleared first, so each early return below leaves the cache off even if a folder was set
    // before.
    Folder().clear();
    std::string stamp = BuildStamp();
    if (folder.empty() || stamp.empty()) return;
    std::error_code e;
    std::filesystem::create_directories(folder, e);
    // Removes whatever is not this build's folder, files included, so the folder given must hold
    // nothing but the cache.
    for (const auto& entry : std::filesystem::directory_iterator(folder, e))
        if (entry.path().filename() != stamp) std::filesystem::remove_all(entry.path(), e);
    std::filesystem::path mine = std::filesystem::path(folder) / stamp;
    // This call sets the error code afresh, so a failed clean-up above does not turn the cache
    // off.
    std::filesystem::create_directories(mine, e);
    if (e) {
        Log::Error("picture cache: cannot use " + mine.string() + ": " + e.message());
        return;
    }
    Folder() = mine;
}

bool PictureCache::enabled() {
    return !Folder().empty();
}

std::shared_ptr<Picture> PictureCache::Load(const std::string& name, int width, int height) {
    if (!enabled()) return nullptr;
    std::filesystem::path file = FileOf(name, width, height);
    std::error_code e;
    if (!std::filesystem::exists(file, e)) return nullptr;
    std::ifstream in(file, std::ios::binary);
    char mark[sizeof kMark];
    int32_t size[2] = {0, 0};
    in.read(mark, sizeof mark);
    in.read(reinterpret_cast<char*>(size), sizeof size);
    if (!in || std::memcmp(mark, kMark, sizeof mark) != 0 || size[0] != width || size[1] != height)
        return nullptr;
    auto picture = std::make_shared<Picture>(width, height, name);
    auto& pixels = picture->pixels();
    in.read(reinterpret_cast<char*>(pixels.data()), static_cast<std::streamsize>(pixels.size()));
    // Exactly the picture's bytes must follow the header: a file that is too short or too long
    // counts as missing.
    if (in.gcount() != static_cast<std::streamsize>(pixels.size()) || in.peek() != EOF) return nullptr;
    return picture;
}

void PictureCache::Store(const Picture& picture) {
    if (!enabled()) return;
    std::filesystem::path file = FileOf(picture.name(), picture.width(), picture.height());
    std::filesystem::path part = file;
    // The process id keeps two running copies from writing into the same unfinished file.
    part += ".part" + std::to_string(::getpid());
    std::error_code e;
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        const int32_t size[2] = {picture.width(), picture.height()};
        out.write(kMark, sizeof kMark);
        out.write(reinterpret_cast<const char*>(size), sizeof size);
        out.write(reinterpret_cast<const char*>(picture.pixels().data()),
                  static_cast<std::streamsize>(picture.pixels().size()));
        // Flushing brings out errors still hidden in the buffer, such as a full disk, and an
        // earlier failed write shows here too. Only a completely written file goes on to the
        // rename.
        if (!out.flush()) {
            out.close();
            std::filesystem::remove(part, e);
            return;
        }
    }
    // The stream is closed by now, and both paths are in one folder, so the rename replaces an
    // older file in one step.
    std::filesystem::rename(part, file, e);
    if (e) std::filesystem::remove(part, e);
}

}  // namespace engine
