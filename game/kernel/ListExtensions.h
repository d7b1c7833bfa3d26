#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/runtime/Random.h"

class ListExtensions {
  public:
    // Splits at every `separator`, keeping empty pieces: "a//b" gives "a", "", "b".
    static std::vector<std::string> ConvertStringToList(std::string_view input, char separator);
    // In place: every position i swaps with a position drawn from the whole list (itself
    // included) by the engine's generator.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        const int count = static_cast<int>(list.size());
        for (size_t i = 0; i < list.size(); ++i) {
            auto j = static_cast<size_t>(engine::Random::Range(0, count));
            using std::swap;  // vector<bool> hands out proxies
            swap(list[i], list[j]);
        }
    }
};
