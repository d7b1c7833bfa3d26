#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"

// What a scenario may read of a placed puzzle (a score, a countdown, where a claw is), by kind:
// each kind registers its readings as it is placed, beside its solver, so the scenario steps
// read every kind alike and a new kind adds readings without touching them.
namespace content::kit {

using Reading = std::optional<engine::Json::Tree>;
// The reading `name` of the kind's puzzle on `at` or under it; none when there is no such
// puzzle there or it has no such reading.
using Reader = std::function<Reading(engine::GameObject* at, const std::string& name)>;

// Registers (or replaces) the readings of `kind`.
void RegisterReader(const std::string& kind, Reader reader);
// The first answer among the registered kinds (in the order of their names); none when no
// kind answers.
Reading Read(engine::GameObject* at, const std::string& name);

// The reader of a kind whose puzzle is the component `T`: the first `T` on `at` or under it
// is read with `read`.
template <class T>
Reader ReaderOf(Reading (*read)(T& puzzle, const std::string& name)) {
    return [read](engine::GameObject* at, const std::string& name) -> Reading {
        T* puzzle = at ? at->GetComponentInChildren<T>(true) : nullptr;
        return puzzle ? read(*puzzle, name) : std::nullopt;
    };
}

}  // namespace content::kit
