#pragma once
#include <boost/multiprecision/cpp_int.hpp>
#include <chrono>
#include <string_view>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// Typed values kept in the preference store as ints or strings. Reads never fail: a missing
// or malformed value gives the caller's default.
class PrefsExtensions {
  public:
    using DateTime = std::chrono::system_clock::time_point;
    using BigInteger = boost::multiprecision::cpp_int;

    // Stored as 1 or 0; any other number reads as false.
    static bool GetBool(std::string_view key, bool defaultValue = false);
    static void SetBool(std::string_view key, bool value);

    // Stored as UTC "2026-12-22 23:59:36", with the fraction of a second (".25") when there is one.
    static DateTime GetDateTime(std::string_view key, DateTime defaultValue = {});
    static void SetDateTime(std::string_view key, DateTime value);

    // Stored as decimal digits, "-" first when negative.
    static BigInteger GetBigInt(std::string_view key, const BigInteger& defaultValue = 0);
    static void SetBigInt(std::string_view key, const BigInteger& value);

    // Stored as "x:y:z" and "x:y", each float in its shortest form ("1:2.5:-3").
    static engine::Vector3 GetVector3(std::string_view key, engine::Vector3 defaultValue = {});
    static void SetVector3(std::string_view key, engine::Vector3 value);
    static engine::Vector2 GetVector2(std::string_view key, engine::Vector2 defaultValue = {});
    static void SetVector2(std::string_view key, engine::Vector2 value);
};
