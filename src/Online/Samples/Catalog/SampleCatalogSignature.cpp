/*
 * Checks a catalogue against its detached signature with OpenSSL. The signature text is decoded
 * once, then verifyWithKey tries the keys in list order until one fits. An empty key list verifies
 * nothing.
 */
#include "Online/Samples/Catalog/SampleCatalog.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <memory>

namespace {

struct PkeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct MdCtxFree {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

bool verifyWithKey(const QByteArray& der, const QByteArray& message, const QByteArray& signature)
{
    // d2i_PUBKEY moves the pointer it is given, so it gets a local one.
    const auto* cursor = reinterpret_cast<const unsigned char*>(der.constData());
    std::unique_ptr<EVP_PKEY, PkeyFree> key(d2i_PUBKEY(nullptr, &cursor, der.size()));
    if (!key || EVP_PKEY_get_base_id(key.get()) != EVP_PKEY_RSA || EVP_PKEY_get_bits(key.get()) < 2048)
        return false;
    std::unique_ptr<EVP_MD_CTX, MdCtxFree> context(EVP_MD_CTX_new());
    EVP_PKEY_CTX* keyContext = nullptr;
    // The key context belongs to the digest context and must not be freed here.
    if (!context || EVP_DigestVerifyInit(context.get(), &keyContext, EVP_sha256(), nullptr, key.get()) != 1
        || EVP_PKEY_CTX_set_rsa_padding(keyContext, RSA_PKCS1_PADDING) != 1)
        return false;
    return EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature.constData()), signature.size(),
               reinterpret_cast<const unsigned char*>(message.constData()), message.size())
        == 1;
}

} // namespace

bool SampleCatalog::verifySignature(const QByteArray& catalog, const QByteArray& signatureText, const QList<QByteArray>& keys)
{
    // Line ends around the text are trimmed first, because strict decoding rejects them.
    const auto decoded = QByteArray::fromBase64Encoding(signatureText.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty())
        return false;
    QByteArray message = catalog;
    // The signature covers the LF form: "{}\r\n" is checked as "{}\n".
    message.replace("\r\n", "\n");
    bool verified = false;
    for (const QByteArray& key : keys) {
        if (verifyWithKey(key, message, decoded.decoded)) {
            verified = true;
            break;
        }
    }
    // Failed attempts leave entries on the thread's error queue.
    ERR_clear_error();
    return verified;
}
