#pragma once

#include <QString>

// What the password library (core/shared/utils/password_crypto) hands to
// password_encryption.cpp when it is loaded: RSA-OAEP with OpenSSL.
namespace velmar::password_crypto {

// Raised whenever a field or its meaning changes, so a stale library is refused.
inline constexpr int kBackendAbi = 1;
inline constexpr const char* kBackendLibraryFile = "libvelmar_password_crypto.so";
inline constexpr const char* kBackendEntrySymbol = "velmar_password_crypto_backend";

enum class Outcome { Encrypted, InvalidKey, TooLong, Failed };

struct Backend {
    int abi;
    // RSAES-OAEP (SHA-1, MGF1-SHA-1, empty label) of the text's UTF-8 with the PEM key; the
    // cipher text in base64 into `out` when Encrypted.
    Outcome (*encrypt)(const QString& text, const QString& publicKeyPem, QString* out);
};

}  // namespace velmar::password_crypto
