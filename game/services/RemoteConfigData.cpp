#include "game/services/RemoteConfigData.h"

#include "engine/core/Log.h"
#include "engine/json/Json.h"

namespace {
bool Digit(char c) {
    return c >= '0' && c <= '9';
}

// A remote value is one number here; anything deeper or longer is no number either. It is the
// number's text and nothing else, as the stored numbers are: " 60" or "5" and a NUL is a typo
// in the publisher's console, so it reads as the declared default with an error line.
std::optional<engine::Json::Tree> ParseJson(std::string_view text) {
    if (text.empty() || !(Digit(text.front()) || text.front() == '-') || !Digit(text.back()))
        return std::nullopt;
    std::string error;
    return engine::Json::ParseTree(text, error, {.maxBytes = 4096, .maxDepth = 1, .maxMembers = 0});
}
}  // namespace

std::optional<int64_t> RemoteConfigData::ParseInteger(std::string_view text) {
    auto value = ParseJson(text);
    // The parser takes "30.0" and "1e3" as floating-point, so both are refused here although
    // ParseNumber accepts them.
    if (!value || !value->is_number_integer()) return std::nullopt;
    // Above INT64_MAX the conversion would wrap: 9223372036854775808 would come out negative.
    if (value->is_number_unsigned() && value->get<uint64_t>() > static_cast<uint64_t>(INT64_MAX))
        return std::nullopt;
    return value->get<int64_t>();
}

std::optional<double> RemoteConfigData::ParseNumber(std::string_view text) {
    auto value = ParseJson(text);
    if (!value || !value->is_number()) return std::nullopt;
    return value->get<double>();
}

std::string RemoteConfigData::Quoted(std::string_view text) {
    return engine::Json::Tree(std::string(text))
        .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void RemoteConfigData::Complain(const char* kind, bool haveDefault) const {
    engine::Log::Error("RemoteConfig: " + Key + " = " + Quoted(Data) + " is not " + kind + "; " +
                       (haveDefault ? "using the declared default " + Default : std::string("using 0")));
}
