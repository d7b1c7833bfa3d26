#include "engine/json/Json.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {
template <class T>
std::string Shortest(T value) {
    // The longest shortest form of a double, "-2.2250738585072014e-308", has 24 characters.
    char text[32];
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}
}  // namespace

std::string Json::FormatFloat(float value) {
    return Shortest(value);
}
std::string Json::FormatDouble(double value) {
    return Shortest(value);
}

std::optional<Json::Node> Json::Parse(std::string_view text, JsonResult& result) {
    try {
        return Node::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& error) {
        result = {false, std::string("not JSON: ") + error.what()};
        return std::nullopt;
    }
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
    } else {
        out += single ? FormatFloat(static_cast<float>(value)) : FormatDouble(value);
    }
}

}  // namespace engine
