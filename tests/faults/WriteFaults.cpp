// Loaded into the game with LD_PRELOAD by the crash tests: it stands between the preference
// store (SQLite) and the system, counting every write to the store's files and every disk sync,
// and at the asked one either kills the process or refuses writes from then on, as a full disk.
//   SHIVER_WRITE_FAULT=kill:N   SIGKILL just before the Nth write or sync
//   SHIVER_WRITE_FAULT=fail:N   the Nth write and every later one fail with ENOSPC
//   SHIVER_WRITE_FAULT_LOG=FILE one line per write or sync: its number, its kind, the file
// Only the store's own files count (prefs.sqlite3 and its -wal and -journal; the -shm index is
// memory shared between connections, rebuilt from the log), and syncs of folders, which SQLite
// makes after creating a file.
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {
enum class Action { None, Kill, Fail };

struct Config {
    Action action = Action::None;
    long at = 0;
    const char* log = nullptr;
};

Config Read() {
    Config c;
    c.log = std::getenv("SHIVER_WRITE_FAULT_LOG");
    if (const char* fault = std::getenv("SHIVER_WRITE_FAULT")) {
        if (std::strncmp(fault, "kill:", 5) == 0) c.action = Action::Kill;
        if (std::strncmp(fault, "fail:", 5) == 0) c.action = Action::Fail;
        c.at = std::atol(fault + 5);
    }
    return c;
}

const Config& Settings() {
    static const Config config = Read();
    return config;
}

template <class F>
F Real(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

using WriteFn = ssize_t (*)(int, const void*, size_t);
using PwriteFn = ssize_t (*)(int, const void*, size_t, off_t);
using SyncFn = int (*)(int);

// The file behind a descriptor, and whether it is one of the store's or a folder.
std::string PathOf(int fd) {
    char link[64], target[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = readlink(link, target, sizeof target - 1);
    return n > 0 ? std::string(target, static_cast<size_t>(n)) : std::string();
}

bool StoreFile(const std::string& path) {
    const size_t slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return name.rfind("prefs.sqlite3", 0) == 0 && name.find("-shm") == std::string::npos;
}

bool Folder(int fd) {
    struct stat st {};
    return fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
}

long counted = 0;

void Note(long n, const char* kind, const std::string& path) {
    if (!Settings().log) return;
    static const WriteFn write = Real<WriteFn>("write");
    const int fd = open(Settings().log, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return;
    const std::string line = std::to_string(n) + " " + kind + " " + path + "\n";
    write(fd, line.data(), line.size());
    close(fd);
}

// Whether the write or sync on `fd` goes ahead; it may not return at all.
bool Allowed(int fd, const char* kind, bool isSync) {
    const std::string path = PathOf(fd);
    if (!StoreFile(path) && !(isSync && Folder(fd))) return true;
    const long n = ++counted;
    Note(n, kind, path);
    const Config& c = Settings();
    if (c.action == Action::Kill && n == c.at) raise(SIGKILL);
    if (c.action == Action::Fail && n >= c.at && !isSync) {
        errno = ENOSPC;
        return false;
    }
    return true;
}
}  // namespace

extern "C" {
ssize_t write(int fd, const void* buf, size_t count) {
    static const WriteFn real = Real<WriteFn>("write");
    return Allowed(fd, "write", false) ? real(fd, buf, count) : -1;
}
ssize_t pwrite(int fd, const void* buf, size_t count, off_t offset) {
    static const PwriteFn real = Real<PwriteFn>("pwrite");
    return Allowed(fd, "write", false) ? real(fd, buf, count, offset) : -1;
}
ssize_t pwrite64(int fd, const void* buf, size_t count, off_t offset) {
    static const PwriteFn real = Real<PwriteFn>("pwrite64");
    return Allowed(fd, "write", false) ? real(fd, buf, count, offset) : -1;
}
int fsync(int fd) {
    static const SyncFn real = Real<SyncFn>("fsync");
    return Allowed(fd, "sync", true) ? real(fd) : -1;
}
int fdatasync(int fd) {
    static const SyncFn real = Real<SyncFn>("fdatasync");
    return Allowed(fd, "sync", true) ? real(fd) : -1;
}
}
