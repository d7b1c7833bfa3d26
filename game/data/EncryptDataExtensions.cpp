#include "game/data/EncryptDataExtensions.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#ifndef SHIVER_AES_KEY
#error "SHIVER_AES_KEY is set by CMake from config/aes-key.txt"
#endif

namespace {
constexpr size_t kAesKeyBytes = 16;
constexpr size_t kAesBlockBytes = 16;
// OpenSSL takes lengths as int; long texts go through in chunks that keep whole Base64 groups.
constexpr size_t kEncodeChunk = 3 * 4096;
constexpr size_t kDecodeChunk = 4 * 4096;
constexpr size_t kCipherChunk = 64 * 1024;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}
unsigned char* Bytes(std::string& text, size_t at) {
    return reinterpret_cast<unsigned char*>(text.data() + at);
}

bool IsBase64Digit(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

size_t Base64Padding(std::string_view text) {
    size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
    return padding;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

bool CipherChunks(EVP_CIPHER_CTX* context, std::string_view input, std::string& output) {
    // Room for every byte in plus one block of padding, which also covers what OpenSSL may
    // write in a single call.
    output.assign(input.size() + kAesBlockBytes, '\0');
    size_t written = 0;
    for (size_t at = 0; at < input.size(); at += kCipherChunk) {
        std::string_view chunk = input.substr(at, kCipherChunk);
        int length = 0;
        if (EVP_CipherUpdate(context, Bytes(output, written), &length, Bytes(chunk),
                             static_cast<int>(chunk.size())) != 1)
            return false;
        written += static_cast<size_t>(length);
    }
    int length = 0;
    if (EVP_CipherFinal_ex(context, Bytes(output, written), &length) != 1) return false;
    output.resize(written + static_cast<size_t>(length));
    return true;
}

// AES-128-CBC with PKCS#7 padding and a zero vector, one way or the other. A wrong key, bad
// padding or a cipher text of partial blocks all answer std::nullopt.
std::optional<std::string> Cipher(std::string_view input, bool encrypt) {
    const std::string& key = EncryptDataExtensions::Key;
    if (key.size() != kAesKeyBytes) return std::nullopt;
    CipherContext context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    const unsigned char vector[kAesBlockBytes] = {};
    std::string output;
    bool done = context &&
                EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, Bytes(key), vector,
                                  encrypt ? 1 : 0) == 1 &&
                CipherChunks(context.get(), input, output);
    if (done) return output;
    // A failed decryption is an answer, not an error to keep: leave OpenSSL's error queue empty.
    ERR_clear_error();
    return std::nullopt;
}
}  // namespace

std::string EncryptDataExtensions::Key = EncryptDataExtensions::ConfiguredKey();

std::string EncryptDataExtensions::ConfiguredKey() {
    // An empty variable is an unset one: an empty key could never work.
    const char* fromEnvironment = std::getenv("SHIVER_AES_KEY");
    return fromEnvironment && *fromEnvironment ? fromEnvironment : SHIVER_AES_KEY;
}

std::string EncryptDataExtensions::EncryptDataToBase64(std::string_view data) {
    std::string out;
    for (size_t at = 0; at < data.size(); at += kEncodeChunk) {
        std::string_view chunk = data.substr(at, kEncodeChunk);
        size_t start = out.size();
        out.resize(start + (chunk.size() + 2) / 3 * 4 + 1);  // EVP_EncodeBlock ends with a NUL
        int written = EVP_EncodeBlock(Bytes(out, start), Bytes(chunk), static_cast<int>(chunk.size()));
        out.resize(start + static_cast<size_t>(written));
    }
    return out;
}

std::optional<std::string> EncryptDataExtensions::DecryptBase64Data(std::string_view data) {
    // EVP_DecodeBlock skips white space and counts padding as data, so the text is checked first
    // and the padding bytes dropped after.
    if (!IsBase64String(data)) return std::nullopt;
    std::string out;
    for (size_t at = 0; at < data.size(); at += kDecodeChunk) {
        std::string_view chunk = data.substr(at, kDecodeChunk);
        size_t start = out.size();
        out.resize(start + chunk.size() / 4 * 3);
        int written = EVP_DecodeBlock(Bytes(out, start), Bytes(chunk), static_cast<int>(chunk.size()));
        if (written < 0) return std::nullopt;
        out.resize(start + static_cast<size_t>(written));
    }
    out.resize(out.size() - Base64Padding(data));
    return out;
}

bool EncryptDataExtensions::IsBase64String(std::string_view input) {
    if (input.size() % 4 != 0) return false;
    std::string_view digits = input.substr(0, input.size() - Base64Padding(input));
    return std::all_of(digits.begin(), digits.end(), IsBase64Digit);
}

std::string EncryptDataExtensions::EncryptDataToHex(std::string_view data) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(data.size() * 2);
    for (char c : data) {
        auto byte = static_cast<unsigned char>(c);
        out += kDigits[byte >> 4];
        out += kDigits[byte & 0x0f];
    }
    return out;
}

std::optional<std::string> EncryptDataExtensions::DecryptHexData(std::string_view hexData) {
    if (!IsHexString(hexData)) return std::nullopt;
    std::string out;
    out.reserve(hexData.size() / 2);
    for (size_t at = 0; at < hexData.size(); at += 2)
        out += static_cast<char>(HexValue(hexData[at]) * 16 + HexValue(hexData[at + 1]));
    return out;
}

bool EncryptDataExtensions::IsHexString(std::string_view input) {
    return input.size() % 2 == 0 &&
           std::all_of(input.begin(), input.end(), [](char c) { return HexValue(c) >= 0; });
}

std::optional<std::string> EncryptDataExtensions::EncryptDataToAES(std::string_view plainText) {
    std::optional<std::string> cipher = Cipher(plainText, true);
    return cipher ? std::optional(EncryptDataToBase64(*cipher)) : std::nullopt;
}

std::optional<std::string> EncryptDataExtensions::DecryptAESData(std::string_view cipherText) {
    std::optional<std::string> cipher = DecryptBase64Data(cipherText);
    return cipher ? Cipher(*cipher, false) : std::nullopt;
}

bool EncryptDataExtensions::IsAESString(std::string_view cipherText) {
    return DecryptAESData(cipherText).has_value();
}
