#pragma once
#include <cstddef>
#include <utility>

namespace engine {

// Removes list[index] in constant time by moving the last entry into its place. Entries are
// pointers to records that know their own `index`; the moved one is told its new place.
template <class List>
void SwapRemove(List& list, size_t index) {
    std::swap(list[index], list.back());
    list[index]->index = index;
    list.pop_back();
}

}  // namespace engine
