#include <cstdio>
#include <exception>
#include <string>

#include "app/Headless.h"
#include "app/Options.h"

int main(int argc, char** argv) {
    std::string error;
    auto options = app::ParseOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "shiver: %s\n%s", error.c_str(), app::Usage());
        return 2;
    }
    if (options->help) {
        std::printf("%s", app::Usage());
        return 0;
    }
    try {
        // The window and sound backends arrive with the renderer; until then every run is
        // headless.
        return app::RunHeadless(*options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "shiver: %s\n", e.what());
        return 1;
    }
}
