/*
 * Strips every carriage return from a text, leaving line feeds alone.
 */
#include "game/services/MyAPIExtention.h"

#include <algorithm>

std::string MyAPIExtention::CheckCorrect(std::string_view input) {
    std::string out(input);
    std::erase(out, '\r');
    return out;
}
