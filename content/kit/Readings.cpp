#include "content/kit/Readings.h"

#include <map>
#include <utility>

namespace content::kit {
namespace {
// Readings are plain functions of their kind, the same for every run: one table per process.
std::map<std::string, Reader>& Table() {
    static std::map<std::string, Reader> table;
    return table;
}
}  // namespace

void RegisterReader(const std::string& kind, Reader reader) {
    Table()[kind] = std::move(reader);
}

Reading Read(engine::GameObject* at, const std::string& name) {
    for (const auto& [kind, reader] : Table())
        if (Reading answer = reader(at, name)) return answer;
    return std::nullopt;
}

}  // namespace content::kit
