#pragma once

// Decryption of AES-256-CBC data with PKCS#7 padding (OpenSSL EVP). Every
// failure is only reported by the result.
//
// Threads: stateless; any thread.

#include <string>

// The key must be 32 bytes and the IV 16; otherwise false and out is left
// alone. On any other failure out is emptied.
bool aesDecrypt(
    const std::string& key, const std::string& iv, const std::string& ciphertext, std::string& out);
// The same for data whose first 16 bytes are the IV.
bool aesDecryptPrefixed(const std::string& key, const std::string& data, std::string& out);
