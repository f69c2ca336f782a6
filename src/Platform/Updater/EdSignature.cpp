#include "Platform/Updater/EdSignature.h"

#include <openssl/evp.h>

#include <memory>

namespace EdSignature {

namespace {

QByteArray strictBase64(const QByteArray& text)
{
    const auto result
        = QByteArray::fromBase64Encoding(text.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    return result ? result.decoded : QByteArray();
}

} // namespace

bool verify(const QByteArray& data, const QByteArray& signatureBase64, const QByteArray& publicKeyBase64)
{
    const QByteArray key = strictBase64(publicKeyBase64);
    const QByteArray signature = strictBase64(signatureBase64);
    if (key.size() != 32 || signature.size() != 64)
        return false;
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> pkey(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
            reinterpret_cast<const unsigned char*>(key.constData()), static_cast<size_t>(key.size())),
        &EVP_PKEY_free);
    if (!pkey)
        return false;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, pkey.get()) != 1)
        return false;
    return EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature.constData()),
               static_cast<size_t>(signature.size()),
               reinterpret_cast<const unsigned char*>(data.constData()), static_cast<size_t>(data.size()))
        == 1;
}

} // namespace EdSignature
