#pragma once

// Ed25519 (RFC 8032) verification of downloads against the feed's public key,
// through OpenSSL.

#include <QByteArray>

namespace EdSignature {

// publicKey and signature in base64 (32 and 64 bytes); false for anything malformed.
bool verify(const QByteArray& data, const QByteArray& signatureBase64, const QByteArray& publicKeyBase64);

} // namespace EdSignature
