#pragma once
#include <string>

class StaticClass {
  public:
    // The publisher's more-games link, stored under "MoreGame" ("" until a fetch brings one).
    static std::string MoreGameLink();
    static void SetMoreGameLink(const std::string& link);
};
