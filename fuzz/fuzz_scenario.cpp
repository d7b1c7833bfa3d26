// A scenario file: any text is a scenario whose steps all passed their checks, or an error.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "app/Scenario.h"
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::SetEcho(false);
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto scenario = app::Scenario::Parse(text, error);
    FUZZ_CHECK(scenario.has_value() == error.empty());
    return 0;
}
