#pragma once
#include <optional>
#include <string>
#include <string_view>

// Turns text into Base64, lowercase hexadecimal or AES-128-CBC cipher text (as Base64) and back.
// The decoders answer std::nullopt for any input they cannot decode, and each Is* check is true
// exactly when its decoder succeeds. Bytes come back exactly as they went in.
class EncryptDataExtensions {
  public:
    // The AES key: 16 bytes of UTF-8. It comes from the build (config/aes-key.txt) unless the
    // SHIVER_AES_KEY environment variable gives another at start-up. With any other length the
    // AES operations answer std::nullopt.
    static std::string Key;
    static std::string ConfiguredKey();

    static std::string EncryptDataToBase64(std::string_view data);
    [[nodiscard]] static std::optional<std::string> DecryptBase64Data(std::string_view data);
    // Standard alphabet, "=" padding, length a multiple of 4, no white space.
    static bool IsBase64String(std::string_view input);

    static std::string EncryptDataToHex(std::string_view data);
    [[nodiscard]] static std::optional<std::string> DecryptHexData(std::string_view hexData);
    // Digits 0-9, a-f, A-F in pairs; the empty text counts.
    static bool IsHexString(std::string_view input);

    // A fixed zero vector: the same text always gives the same cipher text.
    static std::optional<std::string> EncryptDataToAES(std::string_view plainText);
    [[nodiscard]] static std::optional<std::string> DecryptAESData(std::string_view cipherText);
    static bool IsAESString(std::string_view cipherText);
};
