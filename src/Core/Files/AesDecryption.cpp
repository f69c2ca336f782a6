/*
 * Decrypts byte strings with OpenSSL's EVP interface in one pass: the lengths are checked, the
 * context is set up, and update and final write into one buffer that is then cut to the real
 * length. The prefixed form splits the IV off the data and hands the rest to aesDecrypt.
 */
#include "Core/Files/AesDecryption.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>

namespace {

constexpr size_t kKeySize = 32;
constexpr size_t kBlockSize = 16;

// Lets unique_ptr free the context on every return path.
struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

const unsigned char* bytes(const std::string& text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

} // namespace

bool aesDecrypt(
    const std::string& key, const std::string& iv, const std::string& ciphertext, std::string& out)
{
    // EVP takes lengths as int, so the input plus one extra block must still fit in one.
    if (key.size() != kKeySize || iv.size() != kBlockSize || ciphertext.size() > size_t(INT_MAX) - kBlockSize)
        return false;
    const std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter> context(EVP_CIPHER_CTX_new());
    if (!context || EVP_DecryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, bytes(key), bytes(iv)) != 1)
        return false;
    // Room for a block more than the input, as EVP asks of its output buffers.
    out.resize(ciphertext.size() + kBlockSize);
    auto* target = reinterpret_cast<unsigned char*>(out.data());
    int written = 0;
    int finalWritten = 0;
    if (EVP_DecryptUpdate(
            context.get(), target, &written, bytes(ciphertext), static_cast<int>(ciphertext.size()))
            != 1
        || EVP_DecryptFinal_ex(context.get(), target + written, &finalWritten) != 1) {
        out.clear(); // no half-decrypted bytes for a caller that ignores the result
        return false;
    }
    // Update holds back the last block until final has checked its padding. For 32 input bytes
    // that carry 20 bytes of text, update writes 16, final writes 4, and the buffer shrinks from
    // 48 to 20.
    out.resize(static_cast<size_t>(written) + static_cast<size_t>(finalWritten));
    return true;
}

bool aesDecryptPrefixed(const std::string& key, const std::string& data, std::string& out)
{
    if (key.size() < kKeySize || data.size() < kBlockSize)
        return false;
    return aesDecrypt(key, data.substr(0, kBlockSize), data.substr(kBlockSize), out);
}
