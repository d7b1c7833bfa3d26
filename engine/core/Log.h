#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The developer log: two levels, written to standard error. Every line is also kept in
// memory so that tests and scenarios can ask whether something was logged.
class Log {
  public:
    enum class Level { Plain, Error };
    struct Line {
        Level level;
        std::string text;
    };
    using Sink = std::function<void(const Line&)>;

    static void Info(std::string_view text);
    static void Error(std::string_view text);

    static const std::vector<Line>& Lines();
    static bool Contains(std::string_view text);
    static void Clear();
    // Standard error is on by default; tests switch it off to keep their output readable.
    static void SetEcho(bool echo);
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
};

}  // namespace engine
