#include "core/shared/utils/password_encryption.h"

#include "core/shared/configs/deployment_settings.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <memory>

namespace velmar {

namespace {

// OAEP with SHA-1 spends 2 * 20 + 2 bytes of the block.
constexpr int kOaepSha1Overhead = 42;

struct PkeyFree { void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); } };
struct CtxFree { void operator()(EVP_PKEY_CTX* c) const { EVP_PKEY_CTX_free(c); } };
struct BioFree { void operator()(BIO* b) const { BIO_free(b); } };

[[noreturn]] void invalidKey() {
    throw EncryptionError("Não foi possível proteger a senha: a chave de criptografia configurada é inválida.");
}

}  // namespace

QString encryptWithPublicKey(const QString& text, const QString& publicKeyPem) {
    QString pem = publicKeyPem;
    pem.replace(QStringLiteral("[*]"), QStringLiteral("\n"));
    const QByteArray pemBytes = pem.toUtf8();
    std::unique_ptr<BIO, BioFree> bio(BIO_new_mem_buf(pemBytes.constData(), int(pemBytes.size())));
    if (!bio) invalidKey();
    std::unique_ptr<EVP_PKEY, PkeyFree> key(PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr));
    if (!key || EVP_PKEY_base_id(key.get()) != EVP_PKEY_RSA) invalidKey();

    const QByteArray plain = text.toUtf8();
    const int blockSize = EVP_PKEY_get_size(key.get());
    if (plain.size() > blockSize - kOaepSha1Overhead)
        throw EncryptionError("A senha é longa demais. Use uma senha mais curta.");

    std::unique_ptr<EVP_PKEY_CTX, CtxFree> ctx(EVP_PKEY_CTX_new(key.get(), nullptr));
    if (!ctx || EVP_PKEY_encrypt_init(ctx.get()) <= 0 ||
        EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_OAEP_PADDING) <= 0 ||
        EVP_PKEY_CTX_set_rsa_oaep_md(ctx.get(), EVP_sha1()) <= 0 ||
        EVP_PKEY_CTX_set_rsa_mgf1_md(ctx.get(), EVP_sha1()) <= 0)
        invalidKey();
    size_t outLength = size_t(blockSize);
    QByteArray cipher(blockSize, Qt::Uninitialized);
    if (EVP_PKEY_encrypt(ctx.get(), reinterpret_cast<unsigned char*>(cipher.data()), &outLength,
                         reinterpret_cast<const unsigned char*>(plain.constData()), size_t(plain.size())) <= 0)
        throw EncryptionError("Não foi possível proteger a senha. Tente novamente.");
    cipher.resize(qsizetype(outLength));
    return QString::fromLatin1(cipher.toBase64());
}

QCoro::Task<QString> encriptarTexto(QString text) {
    co_return encryptWithPublicKey(text, DeploymentSettings::passwordPublicKeyPem());
}

}  // namespace velmar
