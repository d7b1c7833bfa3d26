#pragma once
#include <string>
#include <vector>

// The list of panel templates made at start-up, loaded as the resource "PanelConfig".
struct PanelConfig {
    struct Entry {
        // The panel's class name: the key it is cached and asked for under.
        std::string className;
        std::string templateName;
    };
    std::vector<Entry> Panels;
};
