/*
 * Splits text by walking from one separator to the next.
 */
#include "game/kernel/ListExtensions.h"

std::vector<std::string> ListExtensions::ConvertStringToList(std::string_view input, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (;;) {
        size_t at = input.find(separator, start);
        // After a trailing separator start equals the length, which substr accepts, so "a/" gives
        // "a" and "".
        pieces.emplace_back(
            input.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return pieces;
        start = at + 1;
    }
}
