#include "engine/core/Log.h"

#include <cstdio>
#include <string>
#include <utility>

namespace engine {
namespace {
struct LogState {
    std::vector<Log::Line> lines;
    std::vector<std::pair<int, Log::Sink>> sinks;
    int nextSink = 1;
    bool echo = true;
};
LogState& State() {
    static LogState state;
    return state;
}
// The history is for asserting on; a long headless run must not grow it without bound.
constexpr size_t kMaxLines = 20000;

// A line quotes what it is about; a value from outside may be megabytes, and a line that
// long helps nobody and costs every sink. The cut falls between UTF-8 characters.
constexpr size_t kMaxLineBytes = 4096;
std::string Clipped(std::string_view text) {
    if (text.size() <= kMaxLineBytes) return std::string(text);
    size_t cut = kMaxLineBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(0, cut)) + "... (" + std::to_string(text.size() - cut) + " bytes more)";
}

void Write(Log::Level level, std::string_view whole) {
    auto& s = State();
    const std::string clipped = Clipped(whole);
    const std::string_view text = clipped;
    if (s.lines.size() >= kMaxLines) s.lines.erase(s.lines.begin(), s.lines.begin() + kMaxLines / 2);
    s.lines.push_back({level, std::string(text)});
    if (s.echo) {
        std::fprintf(stderr, "%s%.*s\n", level == Log::Level::Error ? "[error] " : "",
                     static_cast<int>(text.size()), text.data());
    }
    auto sinks = s.sinks;  // a sink may remove itself
    for (auto& [id, sink] : sinks) sink(s.lines.back());
}
}  // namespace

void Log::Info(std::string_view text) {
    Write(Level::Plain, text);
}
void Log::Error(std::string_view text) {
    Write(Level::Error, text);
}
const std::vector<Log::Line>& Log::Lines() {
    return State().lines;
}
bool Log::Contains(std::string_view text) {
    for (auto& l : State().lines)
        if (l.text.find(text) != std::string::npos) return true;
    return false;
}
void Log::Clear() {
    State().lines.clear();
}
void Log::SetEcho(bool echo) {
    State().echo = echo;
}
int Log::AddSink(Sink sink) {
    auto& s = State();
    s.sinks.emplace_back(s.nextSink, std::move(sink));
    return s.nextSink++;
}
void Log::RemoveSink(int id) {
    auto& v = State().sinks;
    std::erase_if(v, [id](auto& p) { return p.first == id; });
}

}  // namespace engine
