#pragma once
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/json/JsonRecord.h"

namespace engine {

// JSON for plain records. Members may be bool, integers, float, double, std::string, enums (as
// their integer), std::vector of any of these, and nested records.
//
// Writing is compact, members in the order listed, floats in their shortest round-trip form.
// NaN and infinities have no JSON form: they are written as null, and null read into a float
// or double gives NaN.
//
// Reading keeps the value of a member the text does not have and ignores names the record does
// not have. Text that is not JSON, or a member of the wrong type or out of range, fails with an
// error naming the member and leaves the record as it was. An integer reads into a float
// member; a number with a fraction or exponent never reads into an integer member.
class Json {
  public:
    template <JsonRecord T>
    static std::string Write(const T& record) {
        std::string out;
        WriteValue(out, record);
        return out;
    }

    // A parsed text, for readers that walk it themselves (the scenario runner, remote values).
    using Tree = nlohmann::ordered_json;

    template <JsonRecord T>
    [[nodiscard]] static JsonResult Read(std::string_view text, T& record, const JsonLimits& limits = {}) {
        JsonResult result;
        std::optional<Node> root = Parse(text, result, limits);
        if (!root) return result;
        T copy = record;
        Problem problem;
        if (!ReadValue(*root, copy, problem)) return Failure(problem);
        record = std::move(copy);
        return result;
    }

    // Parses within the limits; nothing, with `error` saying why, for a text that is not JSON or
    // goes beyond them.
    [[nodiscard]] static std::optional<Tree> ParseTree(std::string_view text, std::string& error,
                                                       const JsonLimits& limits = {});
    // The member `name` of an object, or null when it is absent or `node` is no object: a
    // checked stand-in for the const operator[], which must never be asked for a missing member.
    [[nodiscard]] static const Tree& Member(const Tree& node, std::string_view name);

    // The shortest text that reads back as the same value ("0.3" for 0.3f, "1" for 1.0f).
    static std::string FormatFloat(float value);
    static std::string FormatDouble(double value);
    // The whole of `text` as a float, as std::from_chars reads it (no space, no '+', no hex);
    // false, leaving `value` alone, for anything else or a value out of a float's range.
    [[nodiscard]] static bool ParseFloat(std::string_view text, float& value);

  private:
    using Node = Tree;
    // Where a read went wrong ("Items[2].Name") and what was wrong there.
    struct Problem {
        std::string path;
        std::string what;
    };

    template <class T>
    struct IsVector : std::false_type {};
    template <class T, class A>
    struct IsVector<std::vector<T, A>> : std::true_type {};

    static std::optional<Node> Parse(std::string_view text, JsonResult& result, const JsonLimits& limits);
    static JsonResult Failure(const Problem& problem);
    static bool Mismatch(const Node& node, const char* expected, Problem& problem);
    static void Prefix(Problem& problem, const std::string& segment);
    static void WriteString(std::string& out, std::string_view text);
    static void WriteNumber(std::string& out, double value, bool single);

    template <class T>
    static void WriteValue(std::string& out, const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            out += value ? "true" : "false";
        } else if constexpr (std::is_enum_v<T>) {
            WriteValue(out, static_cast<std::underlying_type_t<T>>(value));
        } else if constexpr (std::is_integral_v<T>) {
            out += std::to_string(value);
        } else if constexpr (std::is_floating_point_v<T>) {
            WriteNumber(out, value, std::is_same_v<T, float>);
        } else if constexpr (std::is_same_v<T, std::string>) {
            WriteString(out, value);
        } else if constexpr (IsVector<T>::value) {
            WriteArray(out, value);
        } else {
            static_assert(JsonRecord<T>, "this member type has no JSON form");
            WriteRecord(out, value);
        }
    }

    template <class V>
    static void WriteArray(std::string& out, const V& items) {
        out += '[';
        bool first = true;
        for (const auto& item : items) {
            if (!std::exchange(first, false)) out += ',';
            WriteValue(out, static_cast<const typename V::value_type&>(item));
        }
        out += ']';
    }

    template <class T>
    static void WriteRecord(std::string& out, const T& record) {
        out += '{';
        bool first = true;
        std::apply([&](const auto&... member) { (WriteMember(out, record, member, first), ...); },
                   T::JsonMembers());
        out += '}';
    }

    template <class T, class M>
    static void WriteMember(std::string& out, const T& record, const JsonMemberOf<T, M>& member,
                            bool& first) {
        if (!std::exchange(first, false)) out += ',';
        WriteString(out, member.name);
        out += ':';
        WriteValue(out, record.*(member.pointer));
    }

    template <class T>
    static bool ReadValue(const Node& node, T& value, Problem& problem) {
        if constexpr (std::is_same_v<T, bool>) {
            if (!node.is_boolean()) return Mismatch(node, "a boolean", problem);
            value = node.get<bool>();
            return true;
        } else if constexpr (std::is_enum_v<T>) {
            static_assert(
                requires { JsonEnumRangeOf(T{}); },
                "an enumeration read from JSON declares its JsonEnumRangeOf");
            constexpr JsonEnumRange<T> range = JsonEnumRangeOf(T{});
            using U = std::underlying_type_t<T>;
            U number{};
            if (!ReadValue(node, number, problem)) return false;
            if (number < static_cast<U>(range.first) || number > static_cast<U>(range.last))
                return Mismatch(node, "one of the enumeration's values", problem);
            value = static_cast<T>(number);
            return true;
        } else if constexpr (std::is_integral_v<T>) {
            return ReadInteger(node, value, problem);
        } else if constexpr (std::is_floating_point_v<T>) {
            return ReadFloating(node, value, problem);
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!node.is_string()) return Mismatch(node, "a string", problem);
            value = node.get<std::string>();
            return true;
        } else if constexpr (IsVector<T>::value) {
            return ReadArray(node, value, problem);
        } else {
            static_assert(JsonRecord<T>, "this member type has no JSON form");
            return ReadRecord(node, value, problem);
        }
    }

    template <class T>
    static bool ReadInteger(const Node& node, T& value, Problem& problem) {
        if (!node.is_number_integer()) return Mismatch(node, "an integer", problem);
        // Non-negative numbers come out of the parser unsigned, the others signed.
        bool fits = node.is_number_unsigned() ? std::in_range<T>(node.get<uint64_t>())
                                              : std::in_range<T>(node.get<int64_t>());
        if (!fits) return Mismatch(node, "an integer in range", problem);
        value = node.is_number_unsigned() ? static_cast<T>(node.get<uint64_t>())
                                          : static_cast<T>(node.get<int64_t>());
        return true;
    }

    template <class T>
    static bool ReadFloating(const Node& node, T& value, Problem& problem) {
        if (node.is_null()) {
            value = std::numeric_limits<T>::quiet_NaN();
            return true;
        }
        if (!node.is_number()) return Mismatch(node, "a number", problem);
        double number = node.get<double>();
        // Narrowing a double beyond the float range is undefined behaviour, so refuse it here. The
        // limit is half a step above the largest float: "3.4028235e+38", the shortest text of
        // that float, reads as a double just above it and still rounds down to it.
        if constexpr (std::is_same_v<T, float>) {
            if (!(std::fabs(number) < 0x1.ffffffp+127)) return Mismatch(node, "a number in range", problem);
        }
        value = static_cast<T>(number);
        return true;
    }

    template <class V>
    static bool ReadArray(const Node& node, V& items, Problem& problem) {
        if (!node.is_array()) return Mismatch(node, "an array", problem);
        V read;
        read.reserve(node.size());
        for (size_t i = 0; i < node.size(); ++i) {
            typename V::value_type item{};
            if (!ReadValue(node[i], item, problem)) {
                Prefix(problem, "[" + std::to_string(i) + "]");
                return false;
            }
            read.push_back(std::move(item));
        }
        items = std::move(read);
        return true;
    }

    template <class T>
    static bool ReadRecord(const Node& node, T& record, Problem& problem) {
        if (!node.is_object()) return Mismatch(node, "an object", problem);
        return std::apply(
            [&](const auto&... member) { return (ReadMember(node, record, member, problem) && ...); },
            T::JsonMembers());
    }

    template <class T, class M>
    static bool ReadMember(const Node& node, T& record, const JsonMemberOf<T, M>& member, Problem& problem) {
        auto found = node.find(member.name);
        if (found == node.end()) return true;
        if (ReadValue(*found, record.*(member.pointer), problem)) return true;
        Prefix(problem, member.name);
        return false;
    }
};

}  // namespace engine
