/*
 * Encrypts a password through the function table of a library loaded on demand and turns each
 * failure into an EncryptionError with a message for the user. encriptarTexto supplies the
 * configured key to encryptWithPublicKey, which does the work and returns base64 text.
 */
#include "core/shared/utils/password_encryption.h"

#include "core/shared/configs/deployment_settings.h"
#include "core/shared/utils/on_demand_library.h"
#include "core/shared/utils/password_crypto_backend.h"

namespace velmar {

namespace detail_password_encryption {
const char* kTryAgain = "Não foi possível proteger a senha. Tente novamente.";
}  // namespace detail_password_encryption

QString encryptWithPublicKey(const QString& text, const QString& publicKeyPem) {
    using namespace password_crypto;
    // Looked up on the first call only; the result is kept for the process, a null one included.
    static const Backend* backend = openOnDemandTable<Backend>(kBackendLibraryFile, kBackendEntrySymbol, kBackendAbi);
    // Without the library nothing is sent: the password never leaves unprotected.
    if (!backend) throw EncryptionError(detail_password_encryption::kTryAgain);
    QString cipher;
    switch (backend->encrypt(text, publicKeyPem, &cipher)) {
    case Outcome::Encrypted:
        return cipher;
    case Outcome::InvalidKey:
        throw EncryptionError("Não foi possível proteger a senha: a chave de criptografia configurada é inválida.");
    case Outcome::TooLong:
        throw EncryptionError("A senha é longa demais. Use uma senha mais curta.");
    case Outcome::Failed:
        // Leaves the switch to share the general message with the case of a library that did not
        // load.
        break;
    }
    throw EncryptionError(detail_password_encryption::kTryAgain);
}

QCoro::Task<QString> encriptarTexto(QString text) {
    // Nothing is awaited here, so the encryption runs on the calling thread; an EncryptionError
    // reaches the caller when it awaits the task.
    co_return encryptWithPublicKey(text, DeploymentSettings::passwordPublicKeyPem());
}

}  // namespace velmar
