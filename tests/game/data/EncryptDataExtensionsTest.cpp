/*
 * Checks the text codecs of EncryptDataExtensions: Base64, hex and AES. Good input is encoded,
 * compared with a known text and decoded back; bad input must come back as std::nullopt and be
 * turned down by the matching check function too, so that check and decoder agree. The AES calls
 * read their key from the static E::Key, which the AES tests replace and their fixture restores.
 * The last test changes the process environment instead and puts it back itself.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game/data/EncryptDataExtensions.h"

namespace {
using E = EncryptDataExtensions;

struct Base64Case {
    // A std::string rather than a C string, because one case holds zero bytes that would end a C
    // string early.
    std::string plain;
    const char* base64;
};

class Base64Test : public ::testing::TestWithParam<Base64Case> {};

TEST_P(Base64Test, EncodesWithTheStandardAlphabetAndPaddingAndDecodesBack) {
    // For example "f" is 0x66: its bits 011001 and 10, filled up with four zero bits, give 25 and
    // 32, which are Z and g, and two = signs complete the group of four.
    EXPECT_EQ(E::EncryptDataToBase64(GetParam().plain), GetParam().base64);
    EXPECT_TRUE(E::IsBase64String(GetParam().base64));
    EXPECT_EQ(E::DecryptBase64Data(GetParam().base64), GetParam().plain);
}

// The RFC 4648 vectors, and bytes that need the two symbols besides letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, Base64Test,
                         ::testing::Values(Base64Case{"", ""}, Base64Case{"f", "Zg=="},
                                           Base64Case{"fo", "Zm8="}, Base64Case{"foo", "Zm9v"},
                                           Base64Case{"foob", "Zm9vYg=="}, Base64Case{"fooba", "Zm9vYmE="},
                                           Base64Case{"foobar", "Zm9vYmFy"}, Base64Case{"\xfb\xff", "+/8="},
                                           Base64Case{std::string("\0\0\0", 3), "AAAA"}));

class BadBase64Test : public ::testing::TestWithParam<const char*> {};

TEST_P(BadBase64Test, IsRefused) {
    EXPECT_FALSE(E::IsBase64String(GetParam()));
    EXPECT_EQ(E::DecryptBase64Data(GetParam()), std::nullopt);
}

// "Zg" and "Zm9vY" fail on a length that is no multiple of four. "Zg==Zg==", " Zm9" and "Zm-_"
// have a good length and fail on padding in the middle, a space and the URL alphabet.
INSTANTIATE_TEST_SUITE_P(Cases, BadBase64Test,
                         ::testing::Values("Zg", "Zg=", "Zm9vY", "Z===", "====", "Zg==Zg==", "Zg=a",
                                           "Zm9v YmE", " Zm9", "Zm9\n", "Zm-_", "Zm9v\xc3\xa9Zg"));

TEST(EncryptDataExtensions, LongTextsCrossChunkBoundariesIntact) {
    std::string bytes;
    // 7 shares no factor with 256, so any 256 steps in a row produce every byte value once, zero
    // included.
    for (int i = 0; i < 100001; ++i) bytes += static_cast<char>(i * 7 % 256);
    std::string base64 = E::EncryptDataToBase64(bytes);
    // 100001 bytes are 33333 groups of three and two bytes over; rounded up to 33334 groups that
    // makes 133336 characters.
    EXPECT_EQ(base64.size(), (bytes.size() + 2) / 3 * 4);
    EXPECT_EQ(E::DecryptBase64Data(base64), bytes);
    EXPECT_EQ(E::DecryptHexData(E::EncryptDataToHex(bytes)), bytes);
}

TEST(EncryptDataExtensions, HexIsWrittenLowercaseAndReadInEitherCase) {
    // The literal is split because a hex escape swallows every hex digit after it, so \xffA would
    // be one escape. The length is given because the first byte is zero. A and z are 41 and 7a in
    // the expected text.
    const std::string bytes(
        "\x00\xab\xff"
        "Az",
        5);
    EXPECT_EQ(E::EncryptDataToHex(bytes), "00abff417a");
    EXPECT_EQ(E::DecryptHexData("00abff417a"), bytes);
    EXPECT_EQ(E::DecryptHexData("00ABFF417A"), bytes);
    EXPECT_EQ(E::DecryptHexData("00aBfF417a"), bytes);
    EXPECT_TRUE(E::IsHexString(""));
    EXPECT_EQ(E::DecryptHexData(""), "");
}

class BadHexTest : public ::testing::TestWithParam<const char*> {};

TEST_P(BadHexTest, IsRefused) {
    EXPECT_FALSE(E::IsHexString(GetParam()));
    EXPECT_EQ(E::DecryptHexData(GetParam()), std::nullopt);
}

// "0x0a" and "-1" have an even length, so it is the x and the minus sign that get them refused,
// not a missing digit.
INSTANTIATE_TEST_SUITE_P(Cases, BadHexTest,
                         ::testing::Values("abc", "0", "zz", "0g", " 0a", "0a ", "0x0a", "-1"));

// Each AES test runs with a key of its own and puts the configured one back.
class AesTest : public ::testing::Test {
  protected:
    void SetUp() override { E::Key = "0123456789abcdef"; }
    void TearDown() override { E::Key = saved; }
    // Initialised while the fixture is constructed, which is before SetUp replaces the key.
    std::string saved = E::Key;
};

struct AesCase {
    const char* plain;
    const char* cipher;  // from `openssl enc -aes-128-cbc -K <key in hex> -iv 0...0 -base64`
};

class AesKnownAnswerTest : public AesTest, public ::testing::WithParamInterface<AesCase> {};

TEST_P(AesKnownAnswerTest, MatchesOpenSslAndDecryptsBack) {
    EXPECT_EQ(E::EncryptDataToAES(GetParam().plain), GetParam().cipher);
    EXPECT_EQ(E::DecryptAESData(GetParam().cipher), GetParam().plain);
    EXPECT_TRUE(E::IsAESString(GetParam().cipher));
}

// OpenSSL's padding adds a whole block when the text already fills its last one: the 16 bytes of
// "exactly16bytes!!" become 32 bytes of cipher, 44 characters in Base64.
INSTANTIATE_TEST_SUITE_P(
    Cases, AesKnownAnswerTest,
    ::testing::Values(AesCase{"", "N3Ii4GGpJMWRzZwn6hY+1A=="}, AesCase{"hello", "Z0x+8454yr2c7JwSWCOmOQ=="},
                      AesCase{"exactly16bytes!!", "vySh1i6plfqwFBKXZlyeIgCcet0x+oOiXXQ/t9wzxV4="},
                      AesCase{"Shiver \xe2\x80\x94 ghost in the hall",
                              "6G3drcDqag+wyK55dQNDbMVaT+yNICZN/fdPsgrIsdc="}));

TEST_F(AesTest, TheSameTextAlwaysGivesTheSameCipherText) {
    EXPECT_EQ(E::EncryptDataToAES("same words"), E::EncryptDataToAES("same words"));
    // Two failed calls would both give nullopt and compare equal, so this line also shows that the
    // one above did not pass on failures.
    EXPECT_NE(E::EncryptDataToAES("same words"), E::EncryptDataToAES("same words."));
}

TEST_F(AesTest, TheKeyIsSixteenBytesOfUtf8) {
    E::Key = "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9";  // eight two-byte letters
    EXPECT_EQ(E::EncryptDataToAES("hello"), "dt/sm38cG8MCOhYkrdSYsg==");
}

class AesWrongKeyTest : public AesTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(AesWrongKeyTest, EveryOperationFails) {
    // Made while the key from SetUp is still in place, so the cipher text is good and the refusals
    // below come from the key alone.
    const std::string cipher = *E::EncryptDataToAES("hello");
    E::Key = GetParam();
    EXPECT_EQ(E::EncryptDataToAES("hello"), std::nullopt);
    EXPECT_EQ(E::DecryptAESData(cipher), std::nullopt);
    EXPECT_FALSE(E::IsAESString(cipher));
}

// 15 and 17 bytes just miss the length. 32 bytes is a legal AES key length, yet it is refused as
// well: only 16 will do.
INSTANTIATE_TEST_SUITE_P(
    Cases, AesWrongKeyTest,
    ::testing::Values("", "0123456789abcde", "0123456789abcdef0",
                      // sixteen letters, but 32 bytes of UTF-8
                      "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"
                      "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"));

struct BadCipherCase {
    // Becomes the last part of the test's name, so it has to be unique and free of spaces and
    // punctuation.
    const char* name;
    const char* cipher;
};

class AesBadCipherTest : public AesTest, public ::testing::WithParamInterface<BadCipherCase> {};

TEST_P(AesBadCipherTest, FailsCleanly) {
    EXPECT_EQ(E::DecryptAESData(GetParam().cipher), std::nullopt);
    EXPECT_FALSE(E::IsAESString(GetParam().cipher));
}

// "Zm9vYmFy" is sound Base64, but it decodes to the six bytes of "foobar", which is no multiple of
// the 16-byte block.
INSTANTIATE_TEST_SUITE_P(
    Cases, AesBadCipherTest,
    ::testing::Values(BadCipherCase{"NotBase64", "this is plain text"}, BadCipherCase{"Empty", ""},
                      // fifteen bytes, short of a whole block
                      BadCipherCase{"PartialBlock", "koEKmMNO64IAjCTazuFX"},
                      // the first block of the two of "exactly16bytes!!": its last byte is no padding
                      BadCipherCase{"BlockCutOff", "vySh1i6plfqwFBKXZlyeIg=="},
                      BadCipherCase{"PlainBase64", "Zm9vYmFy"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(EncryptDataExtensions, TheEnvironmentOverridesTheBuildKey) {
    const char* before = std::getenv("SHIVER_AES_KEY");
    // Copied at once, since the calls below may invalidate the pointer from getenv. After them
    // `before` only tells whether the variable was set.
    const std::string saved = before ? before : "";
    unsetenv("SHIVER_AES_KEY");
    EXPECT_EQ(E::ConfiguredKey().size(), 16u);
    setenv("SHIVER_AES_KEY", "from the shell!!", 1);
    EXPECT_EQ(E::ConfiguredKey(), "from the shell!!");
    setenv("SHIVER_AES_KEY", "", 1);
    EXPECT_EQ(E::ConfiguredKey().size(), 16u);
    // The checks above are EXPECTs, which do not leave the test, so the restore is reached even
    // when one fails.
    if (before) {
        setenv("SHIVER_AES_KEY", saved.c_str(), 1);
    } else {
        unsetenv("SHIVER_AES_KEY");
    }
}
}  // namespace
