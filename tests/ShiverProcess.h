#pragma once
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

// What a process printed on its standard output, and how it exited.
struct ProcessResult {
    int exitCode = -1;
    std::string out;
};

// Runs a shell command and captures its standard output and exit code.
inline ProcessResult RunCommand(const std::string& cmd) {
    ProcessResult r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf{};
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
    int status = pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// Runs the real `shiver` binary.
inline ProcessResult RunShiver(const std::string& args) {
    return RunCommand(std::string(SHIVER_BINARY) + " " + args + " 2>/dev/null");
}

// Starts the real `shiver` binary without waiting for it: its standard output goes to `out`,
// its standard error away, with `env` ("NAME=value") added to its environment. Returns its
// process id.
inline pid_t SpawnShiver(const std::vector<std::string>& args, const std::filesystem::path& out,
                         const std::vector<std::string>& env = {}) {
    pid_t pid = fork();
    if (pid != 0) return pid;
    for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
    int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int null = ::open("/dev/null", O_WRONLY);
    dup2(fd, 1);
    dup2(null, 2);
    std::vector<char*> argv;
    std::string binary = SHIVER_BINARY;
    argv.push_back(binary.data());
    std::vector<std::string> copies = args;
    for (auto& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(binary.c_str(), argv.data());
    _exit(127);
}

// The exit code of a spawned process; 128 + the signal when a signal ended it.
inline int WaitExit(pid_t pid) {
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Waits up to `seconds` for `done`, polling; whether it came true.
template <class F>
bool WaitFor(F done, double seconds) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// Tests of whole processes (kills, signals, repeats, the data-folder lock) and of whole game
// starts that check where values land check the store and the exits, not memory errors; the plain tree runs
// them and the sanitizer tree, several times slower, leaves them to it. The soak and the fuzz replays run in
// both.
#ifdef SHIVER_SANITIZED
#define SKIP_UNDER_SANITIZERS() GTEST_SKIP() << "run in the plain test tree"
#else
#define SKIP_UNDER_SANITIZERS() (void)0
#endif

// A scratch directory removed at the end of the test.
struct ScratchDir {
    std::filesystem::path path;
    explicit ScratchDir(const std::string& tag) {
        path = std::filesystem::temp_directory_path() / ("shiver-" + tag + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~ScratchDir() { std::filesystem::remove_all(path); }
    std::string Write(const std::string& name, const std::string& text) const {
        auto p = path / name;
        std::ofstream(p) << text;
        return p.string();
    }
};
