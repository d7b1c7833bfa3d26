// Base64, hexadecimal and AES text: each decoder takes any input, its check agrees with it, and
// every encoding decodes back to the bytes it came from.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "game/data/EncryptDataExtensions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using E = EncryptDataExtensions;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    FUZZ_CHECK(E::DecryptBase64Data(text).has_value() == E::IsBase64String(text));
    FUZZ_CHECK(E::IsHexString(text) == (E::DecryptHexData(text).has_value()));
    FUZZ_CHECK(E::DecryptAESData(text).has_value() == E::IsAESString(text));
    FUZZ_CHECK(E::DecryptBase64Data(E::EncryptDataToBase64(text)) == std::string(text));
    FUZZ_CHECK(E::DecryptHexData(E::EncryptDataToHex(text)) == std::string(text));
    if (auto cipher = E::EncryptDataToAES(text)) FUZZ_CHECK(E::DecryptAESData(*cipher) == std::string(text));
    return 0;
}
