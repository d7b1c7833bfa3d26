#pragma once

// What pressing the interact button does to an aimed item.
enum class TypeItem {
    None = 0,  // nothing: it can be aimed at, but a click is ignored
    PickUp = 1,
    Release = 2,
    Interact = 3
};
