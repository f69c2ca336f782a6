/*
 * Checks AES-256-CBC decryption against ciphertext made by OpenSSL itself. aesDecrypt takes the IV
 * as its own argument, while aesDecryptPrefixed expects it as the first 16 bytes of the data. Two
 * kinds of failure are kept apart: a key or IV of the wrong length leaves the output as it was,
 * and ciphertext that does not decrypt empties it.
 */
#include "Core/Files/AesDecryption.h"

#include <openssl/evp.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// AES-256 needs exactly 32 key bytes and CBC an IV of one 16-byte block; the characters are used
// as raw bytes.
const std::string kKey = "0123456789abcdef0123456789abcdef";
const std::string kIv = "fedcba9876543210";

// Enciphers with OpenSSL directly, so that the decryption meets real data.
std::string encrypt(const std::string& key, const std::string& iv, const std::string& plain)
{
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
        EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    EVP_EncryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr,
        reinterpret_cast<const unsigned char*>(key.data()),
        reinterpret_cast<const unsigned char*>(iv.data()));
    // Padding adds 1 to 16 bytes: 1 byte becomes 16, and 16 become 32. One extra block is
    // therefore enough room.
    std::string out(plain.size() + 16, '\0');
    auto* target = reinterpret_cast<unsigned char*>(out.data());
    int written = 0;
    int final = 0;
    EVP_EncryptUpdate(context.get(), target, &written, reinterpret_cast<const unsigned char*>(plain.data()),
        static_cast<int>(plain.size()));
    // Writes the padded last block behind what the update wrote; the resize below cuts off the
    // unused rest.
    EVP_EncryptFinal_ex(context.get(), target + written, &final);
    out.resize(static_cast<size_t>(written + final));
    return out;
}

TEST(AesDecryption, DecryptsWhatWasEnciphered)
{
    const char binary[] = "A longer text with bytes \0\xFF inside";
    // Lengths 0 and 16 both end in a block of nothing but padding. The explicit length for the
    // last text carries it past its zero byte.
    for (const std::string& plain :
        { std::string(), std::string("x"), std::string(16, 'a'), std::string(binary, sizeof binary - 1) }) {
        const std::string cipher = encrypt(kKey, kIv, plain);
        std::string out = "stale";
        ASSERT_TRUE(aesDecrypt(kKey, kIv, cipher, out)) << plain.size();
        EXPECT_EQ(out, plain);
        out = "stale";
        ASSERT_TRUE(aesDecryptPrefixed(kKey, kIv + cipher, out));
        EXPECT_EQ(out, plain);
    }
}

TEST(AesDecryption, WrongKeyOrIvLengthLeavesOutAlone)
{
    const std::string cipher = encrypt(kKey, kIv, "secret");
    // Keys of 31 and 33 bytes, then IVs of 15 and 17: one off on either side.
    for (const auto& [key, iv] : { std::pair { kKey.substr(1), kIv }, std::pair { kKey + "x", kIv },
             std::pair { kKey, kIv.substr(1) }, std::pair { kKey, kIv + "x" } }) {
        std::string out = "untouched";
        EXPECT_FALSE(aesDecrypt(key, iv, cipher, out)) << key.size() << " " << iv.size();
        EXPECT_EQ(out, "untouched");
    }
    std::string out;
    EXPECT_FALSE(aesDecryptPrefixed(kKey.substr(1), kIv + cipher, out));
    EXPECT_FALSE(aesDecryptPrefixed(kKey, kIv.substr(1), out));
}

TEST(AesDecryption, BadCiphertextFailsAndLeavesNoPlaintext)
{
    const std::string cipher = encrypt(kKey, kIv, "a secret of some length");
    std::string wrongKey = kKey;
    // Flips one bit and keeps the length at 32, so the length check passes and the padding has to
    // fail. Other constants could give valid padding by chance, roughly once in 256.
    wrongKey[0] ^= 1;
    const struct {
        std::string key;
        std::string ciphertext;
    } cases[] = {
        { kKey, cipher.substr(0, cipher.size() - 1) }, // not a whole number of blocks
        { kKey, "" }, // no padding block
        { wrongKey, cipher }, // padding does not check out
    };
    for (const auto& c : cases) {
        std::string out = "stale";
        EXPECT_FALSE(aesDecrypt(c.key, kIv, c.ciphertext, out)) << c.ciphertext.size();
        EXPECT_TRUE(out.empty());
    }
    std::string out;
    EXPECT_FALSE(aesDecryptPrefixed(kKey, kIv, out)); // an IV alone
}

} // namespace
