#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <stdexcept>

namespace velmar {

// A password that cannot be encrypted; what() is the Portuguese message the form shows.
class EncryptionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The password as the service expects it: RSAES-OAEP (SHA-1, MGF1-SHA-1, empty label) with
// the service's public key (deployment setting VELMAR_PASSWORD_PUBLIC_KEY_PEM), in base64.
// Fails with EncryptionError before anything is sent when the text is too long for the key.
QCoro::Task<QString> encriptarTexto(QString text);

// The same with a given key text (PEM; "[*]" stands for a line break).
QString encryptWithPublicKey(const QString& text, const QString& publicKeyPem);

}  // namespace velmar
