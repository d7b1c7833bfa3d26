#pragma once
#include <cstddef>
#include <string>
#include <tuple>

// What a record type needs to declare its JSON form (its JsonMembers(), an enumeration's range),
// without the JSON library: headers of records include this, the code that reads and writes
// them includes engine/json/Json.h.
namespace engine {

// One member of a record: its JSON name and where it lives in the record.
template <class Record, class T>
struct JsonMemberOf {
    const char* name;
    T Record::*pointer;
};

// The name must outlive the record type; member lists are written with string literals.
template <class Record, class T>
constexpr JsonMemberOf<Record, T> JsonMember(const char* name, T Record::*pointer) {
    return {name, pointer};
}

// Bounds on a JSON text from outside (a stored record, a remote value, a file), so that no text
// can exhaust the stack of a recursive reader or writer, or stall a frame: an ordered object
// finds a member by linear search, so an object's member count is bounded as well as its
// nesting and size. The defaults fit the records the game keeps, with room to spare.
struct JsonLimits {
    size_t maxBytes = 64 * 1024;
    size_t maxDepth = 32;
    size_t maxMembers = 256;  // per object
};

// An enumeration read from JSON names its first and last value (contiguous in between), so a
// number outside them is an error instead of a value no switch or table expects. Declared
// beside the enumeration, found by argument-dependent lookup:
//   constexpr engine::JsonEnumRange<Mood> JsonEnumRangeOf(Mood) { return {Mood::Calm, Mood::Scared}; }
template <class E>
struct JsonEnumRange {
    E first, last;
};

struct JsonResult {
    bool ok = true;
    std::string error;
    explicit operator bool() const { return ok; }
};

// A record lists its members once, in a static JsonMembers() returning a tuple of JsonMember;
// that one list drives both writing and reading.
template <class T>
concept JsonRecord = requires {
    T::JsonMembers();
};

}  // namespace engine
