#pragma once
#include <string>

class StaticClass {
  public:
    // The store this build is published on: its link scheme and the game's identifier there.
    static constexpr const char* kStoreScheme = "market";
    static constexpr const char* kApplicationId = "games.shiver.escape";

    // The publisher's more-games link, stored under "MoreGame" ("" until a fetch brings one).
    static std::string MoreGameLink();
    static void SetMoreGameLink(const std::string& link);
    // The game's page on its store.
    static std::string StoreLink();
    // Opens the more-games link; without one, asks for an in-app review instead. A link that
    // is not http, https or the store's own is refused (it comes from remote configuration).
    static void MoreGame();
};
