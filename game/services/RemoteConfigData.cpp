#include "game/services/RemoteConfigData.h"

#include "engine/core/Log.h"
#include "engine/json/Json.h"

namespace {
// A remote value is one number here; anything deeper or longer is no number either.
std::optional<engine::Json::Tree> ParseJson(std::string_view text) {
    std::string error;
    return engine::Json::ParseTree(text, error, {.maxBytes = 4096, .maxDepth = 1, .maxMembers = 0});
}
}  // namespace

std::optional<int64_t> RemoteConfigData::ParseInteger(std::string_view text) {
    auto value = ParseJson(text);
    if (!value || !value->is_number_integer()) return std::nullopt;
    if (value->is_number_unsigned() && value->get<uint64_t>() > static_cast<uint64_t>(INT64_MAX))
        return std::nullopt;
    return value->get<int64_t>();
}

std::optional<double> RemoteConfigData::ParseNumber(std::string_view text) {
    auto value = ParseJson(text);
    if (!value || !value->is_number()) return std::nullopt;
    return value->get<double>();
}

void RemoteConfigData::Complain(const char* kind, bool haveDefault) const {
    engine::Log::Error("RemoteConfig: " + Key + " = \"" + Data + "\" is not " + kind + "; " +
                       (haveDefault ? "using the declared default " + Default : std::string("using 0")));
}
