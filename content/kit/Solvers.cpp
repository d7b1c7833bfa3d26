#include "content/kit/Solvers.h"

#include <map>
#include <utility>

namespace content::kit {
namespace {
// Solvers are plain functions of their kind, the same for every run: one table per process.
std::map<std::string, Solver>& Table() {
    static std::map<std::string, Solver> table;
    return table;
}
}  // namespace

void RegisterSolver(const std::string& kind, Solver solver) {
    Table()[kind] = std::move(solver);
}

const Solver* FindSolver(const std::string& kind) {
    auto it = Table().find(kind);
    return it == Table().end() ? nullptr : &it->second;
}

}  // namespace content::kit
