#pragma once
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

// One declared remote key: its current value as text, and the default its declaration gave.
struct RemoteConfigData {
    std::string Key;
    std::string Data;
    std::string Default;

    // Data read as a JSON number of type T ("30" is 30, or 30.0 for a float). A value that is
    // not such a number gives the declared default, with an error line; a default that is
    // not one either gives 0.
    template <class T>
    requires((std::integral<T> && !std::same_as<T, bool>) || std::floating_point<T>) T GetValue()
    const {
        if constexpr (std::integral<T>) {
            return static_cast<T>(Read<int64_t>(&ParseInteger, std::numeric_limits<T>::min(),
                                                std::numeric_limits<T>::max(), "an integer"));
        } else {
            return static_cast<T>(Read<double>(&ParseNumber, std::numeric_limits<T>::lowest(),
                                               std::numeric_limits<T>::max(), "a number"));
        }
    }

    static std::optional<int64_t> ParseInteger(std::string_view text);
    [[nodiscard]] static std::optional<double> ParseNumber(std::string_view text);
    // A value as a JSON text, so a control byte in it shows in a log line.
    static std::string Quoted(std::string_view text);

  private:
    template <class N, class L>
    N Read(std::optional<N> (*parse)(std::string_view), L lo, L hi, const char* kind) const {
        auto inRange = [&](std::optional<N> v) {
            return v && *v >= static_cast<N>(lo) && *v <= static_cast<N>(hi);
        };
        std::optional<N> value = parse(Data);
        if (inRange(value)) return *value;
        std::optional<N> fallback = parse(Default);
        Complain(kind, inRange(fallback));
        return inRange(fallback) ? *fallback : N{};
    }
    void Complain(const char* kind, bool haveDefault) const;
};
