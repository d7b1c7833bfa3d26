/*
 * Puts different kinds of file system entry at one path and checks that BoundedFile::Read gives
 * the right status, size and message for each, and gives it quickly. The outcomes are three: Read
 * with the bytes, Missing, or Refused with a reason. The rows of the table run in turn in one
 * temporary directory, which is cleared between them. A second test uses a /proc file, whose
 * reported size says nothing about its content.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>

#include "engine/core/BoundedFile.h"
#include "engine/prefs/TempDirectory.h"

using engine::BoundedFile;

namespace {
namespace fs = std::filesystem;

// The stream is a temporary, so the file is flushed and closed by the end of the statement and has
// its full size before it is read. An existing file is replaced.
void WriteBytes(const fs::path& file, size_t count) {
    std::ofstream(file, std::ios::binary) << std::string(count, 'x');
}
}  // namespace

// Whatever stands at the path, the read answers at once: nothing blocks on a FIFO without a
// writer, a device that never ends, or a file larger than its bound.
TEST(BoundedFile, ReadsOnlyRegularFilesUpToTheirBoundAndNeverWaits) {
    TempDirectory dir;
    const fs::path at = dir.path() / "ads.json";
    // The bound is 100 bytes for all rows and is inclusive: 100 bytes are read, 101 are refused.
    // Links are judged by what they lead to, so one to a small file is read, while a dangling one
    // counts as missing.
    struct Case {
        const char* what;
        std::function<void()> make;
        BoundedFile::Status status;
        const char* says;  // in the error
        size_t bytes;
    } cases[] = {
        {"a small file", [&] { WriteBytes(at, 10); }, BoundedFile::Status::Read, "", 10},
        {"an empty file", [&] { WriteBytes(at, 0); }, BoundedFile::Status::Read, "", 0},
        {"a file of the bound", [&] { WriteBytes(at, 100); }, BoundedFile::Status::Read, "", 100},
        {"a byte past the bound", [&] { WriteBytes(at, 101); }, BoundedFile::Status::Refused,
         "is 101 bytes, more than the 100 allowed", 0},
        {"nothing", [] {}, BoundedFile::Status::Missing, "does not exist", 0},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); }, BoundedFile::Status::Refused,
         "is a FIFO, not a regular file", 0},
        {"a folder", [&] { fs::create_directory(at); }, BoundedFile::Status::Refused, "is a folder", 0},
        {"a link to /dev/zero", [&] { fs::create_symlink("/dev/zero", at); }, BoundedFile::Status::Refused,
         "is a device", 0},
        {"a link to a small file",
         [&] {
             WriteBytes(dir.path() / "real", 5);
             fs::create_symlink(dir.path() / "real", at);
         },
         BoundedFile::Status::Read, "", 5},
        {"a link to nowhere", [&] { fs::create_symlink(dir.path() / "gone", at); },
         BoundedFile::Status::Missing, "does not exist", 0},
        {"a socket",
         [&] {
             // Binding creates the socket's entry in the file system, and that entry remains after
             // the descriptor is closed.
             int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un addr{};
             addr.sun_family = AF_UNIX;
             // Copies at most one byte less than the field holds; as addr starts zeroed, the path
             // stays terminated.
             at.string().copy(addr.sun_path, sizeof addr.sun_path - 1);
             ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
             ::close(s);
         },
         BoundedFile::Status::Refused, "cannot be opened", 0},  // a socket cannot be opened at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the previous row left, since mkfifo, create_symlink and bind fail on an
        // existing path. remove_all takes away a link itself and not its target, so /dev/zero and
        // the linked file are untouched; "real" therefore needs a removal of its own.
        fs::remove_all(at);
        fs::remove_all(dir.path() / "real");
        c.make();
        // Taken after make, so that the time limit covers the read and not the setup.
        const auto started = std::chrono::steady_clock::now();
        BoundedFile::Result r = BoundedFile::Read(at, 100);
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
        EXPECT_EQ(r.status, c.status) << r.error;
        EXPECT_EQ(static_cast<bool>(r), c.status == BoundedFile::Status::Read);
        EXPECT_EQ(r.bytes.size(), c.bytes);
        EXPECT_NE(r.error.find(c.says), std::string::npos) << r.error;
        if (!r) {
            // rfind from position 0 can match at the very start alone, which makes this a
            // starts-with test.
            EXPECT_EQ(r.error.rfind(at.string(), 0), 0u) << "the error names the file: " << r.error;
        }
    }
}

// A file the system reports as empty but that holds more (as /proc's do) is still bounded.
TEST(BoundedFile, AFileThatSaysItIsEmptyIsStillReadOnlyUpToItsBound) {
    // Read first with a bound of 1 MiB, to establish that the file really holds more than 20
    // bytes. The refusal below can then come from nothing but the smaller bound.
    const BoundedFile::Result whole = BoundedFile::Read("/proc/self/maps", 1u << 20);
    ASSERT_TRUE(whole) << whole.error;
    ASSERT_GT(whole.bytes.size(), 20u);
    const BoundedFile::Result bounded = BoundedFile::Read("/proc/self/maps", 20);
    EXPECT_EQ(bounded.status, BoundedFile::Status::Refused);
    EXPECT_NE(bounded.error.find("more than the 20 allowed"), std::string::npos) << bounded.error;
}
