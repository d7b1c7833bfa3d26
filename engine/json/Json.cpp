#include "engine/json/Json.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace engine {
namespace {
#if defined(__EMSCRIPTEN__)
// The browser build's libc++ has no floating-point to_chars: the fewest significant digits
// that read back as the same value, in fixed notation where that is no longer, as to_chars
// writes them.
template <class T>
std::string Shortest(T value) {
    if (!std::isfinite(value)) return std::isnan(value) ? "nan" : value < 0 ? "-inf" : "inf";
    char text[40];
    int digits = 1;
    for (; digits < 17; ++digits) {
        std::snprintf(text, sizeof text, "%.*e", digits - 1, static_cast<double>(value));
        if (static_cast<T>(std::strtod(text, nullptr)) == value) break;
    }
    std::string scientific = text;
    const int exponent = std::atoi(scientific.c_str() + scientific.find('e') + 1);
    std::snprintf(text, sizeof text, "%.*f", std::max(0, digits - 1 - exponent), static_cast<double>(value));
    std::string fixed = text;
    if (fixed.size() > scientific.size()) return scientific;
    return fixed;
}
#else
template <class T>
std::string Shortest(T value) {
    // The longest shortest form of a double, "-2.2250738585072014e-308", has 24 characters.
    char text[32];
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}
#endif
}  // namespace

#if defined(__EMSCRIPTEN__)
bool Json::ParseFloat(std::string_view text, float& value) {
    // strtof would also take leading space, a '+', hexadecimal and a partial read.
    const std::string_view body = text.substr(!text.empty() && text[0] == '-' ? 1 : 0);
    if (body.empty() || !(std::isdigit(static_cast<unsigned char>(body[0])) || body[0] == '.' ||
                          body[0] == 'i' || body[0] == 'I' || body[0] == 'n' || body[0] == 'N'))
        return false;
    if (body.find_first_of("xX") != std::string_view::npos) return false;
    const std::string copy(text);
    char* end = nullptr;
    errno = 0;
    const float read = std::strtof(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size() || errno == ERANGE) return false;
    value = read;
    return true;
}
#else
bool Json::ParseFloat(std::string_view text, float& value) {
    float read = 0;
    auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), read);
    if (error != std::errc() || stop != text.data() + text.size()) return false;
    value = read;
    return true;
}
#endif

std::string Json::FormatFloat(float value) {
    return Shortest(value);
}
std::string Json::FormatDouble(double value) {
    return Shortest(value);
}

namespace {
// Thrown from the parser's callback to stop at the first bound crossed.
struct Beyond {
    std::string why;
};
}  // namespace

std::optional<Json::Tree> Json::ParseTree(std::string_view text, std::string& error,
                                          const JsonLimits& limits) {
    if (text.size() > limits.maxBytes) {
        error = "the text is " + std::to_string(text.size()) + " bytes, more than the " +
                std::to_string(limits.maxBytes) + " allowed";
        return std::nullopt;
    }
    // One count of members per open container; its size is the nesting depth.
    std::vector<size_t> open;
    auto guard = [&](int, Tree::parse_event_t event, Tree&) {
        switch (event) {
            case Tree::parse_event_t::object_start:
            case Tree::parse_event_t::array_start:
                if (open.size() >= limits.maxDepth)
                    throw Beyond{"nested more than " + std::to_string(limits.maxDepth) + " deep"};
                open.push_back(0);
                break;
            case Tree::parse_event_t::object_end:
            case Tree::parse_event_t::array_end:
                if (!open.empty()) open.pop_back();
                break;
            case Tree::parse_event_t::key:
                if (!open.empty() && ++open.back() > limits.maxMembers)
                    throw Beyond{"an object of more than " + std::to_string(limits.maxMembers) + " members"};
                break;
            default:
                break;
        }
        return true;
    };
    try {
        return Tree::parse(text.begin(), text.end(), guard);
    } catch (const Beyond& beyond) {
        error = "beyond what is accepted: " + beyond.why;
    } catch (const nlohmann::json::exception& e) {
        // The parser's own tag ("[json.exception.parse_error.101] ") means nothing to a reader.
        std::string_view what = e.what();
        if (size_t tag = what.find("] ");
            what.starts_with("[json.exception.") && tag != std::string_view::npos)
            what.remove_prefix(tag + 2);
        error = "not JSON: " + std::string(what);
    }
    return std::nullopt;
}

const Json::Tree& Json::Member(const Tree& node, std::string_view name) {
    static const Tree none;
    if (!node.is_object()) return none;
    auto found = node.find(name);
    return found == node.end() ? none : *found;
}

std::optional<Json::Node> Json::Parse(std::string_view text, JsonResult& result, const JsonLimits& limits) {
    std::string error;
    std::optional<Node> root = ParseTree(text, error, limits);
    if (!root) result = {false, error};
    return root;
}

JsonResult Json::Failure(const Problem& problem) {
    if (problem.path.empty()) return {false, "the text is " + problem.what};
    return {false, "member '" + problem.path + "' is " + problem.what};
}

bool Json::Mismatch(const Node& node, const char* expected, Problem& problem) {
    // A number is short enough to quote; anything else is named by its kind.
    problem = {
        "", std::string("not ") + expected + ", got " + (node.is_number() ? node.dump() : node.type_name())};
    return false;
}

void Json::Prefix(Problem& problem, const std::string& segment) {
    bool joined = problem.path.empty() || problem.path.front() == '[';
    problem.path = segment + (joined ? "" : ".") + problem.path;
}

void Json::WriteString(std::string& out, std::string_view text) {
    // Bytes that are not UTF-8 become U+FFFD rather than throwing: a save must always be written.
    out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void Json::WriteNumber(std::string& out, double value, bool single) {
    if (!std::isfinite(value)) {
        out += "null";
    } else if (value == 0) {
        // Negative zero reads back as zero; "-0" would only make equal records differ in text.
        out += '0';
    } else {
        out += single ? FormatFloat(static_cast<float>(value)) : FormatDouble(value);
    }
}

}  // namespace engine
