#pragma once
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

// A private X server for one test: Xvfb picks a free display number itself (-displayfd) and
// writes it once it accepts clients, so tests running side by side never share one. DISPLAY
// points at it while it lives. Killed, and DISPLAY restored, at the end.
class XvfbDisplay {
  public:
    XvfbDisplay() {
        const char* old = std::getenv("DISPLAY");
        if (old) saved_ = old, hadDisplay_ = true;
        std::string binary = Find();
        if (binary.empty()) {
            why_ = "Xvfb is not installed (scripts/install-deps installs it)";
            return;
        }
        installed_ = true;
        int fds[2];
        if (pipe(fds) != 0) {
            why_ = "no pipe for Xvfb";
            return;
        }
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            int null = open("/dev/null", O_RDWR);
            dup2(null, STDIN_FILENO);
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
            std::string fd = std::to_string(fds[1]);
            execl(binary.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x720x24",
                  "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        std::string number;
        char c;
        // Xvfb writes the number and a newline when it is ready; end of file means it died.
        while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (number.empty()) {
            why_ = "Xvfb did not start";
            Stop();
            return;
        }
        display_ = ":" + number;
        setenv("DISPLAY", display_.c_str(), 1);
    }
    ~XvfbDisplay() {
        Stop();
        if (hadDisplay_) {
            setenv("DISPLAY", saved_.c_str(), 1);
        } else {
            unsetenv("DISPLAY");
        }
    }
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    // Tests skip only when Xvfb is missing; one that is there but does not start is a failure.
    bool installed() const { return installed_; }
    bool ok() const { return !display_.empty(); }
    // Why there is no display, for the skip message.
    const std::string& why() const { return why_; }
    const std::string& display() const { return display_; }

  private:
    static std::string Find() {
        for (const char* dir : {"/usr/bin/", "/usr/local/bin/", "/bin/"}) {
            std::string p = std::string(dir) + "Xvfb";
            if (access(p.c_str(), X_OK) == 0) return p;
        }
        return "";
    }
    void Stop() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

    pid_t pid_ = -1;
    std::string display_, why_, saved_;
    bool hadDisplay_ = false;
    bool installed_ = false;
};
