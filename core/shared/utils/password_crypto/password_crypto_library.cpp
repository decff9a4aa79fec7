// RSA-OAEP over OpenSSL behind password_encryption.cpp, as a library of its own: libcrypto
// costs start-up a noticeable time and memory, and only the forms that send a password need it.
#include "core/shared/utils/password_crypto_backend.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <QByteArray>

#include <memory>

namespace velmar::password_crypto {

namespace {

// OAEP with SHA-1 spends 2 * 20 + 2 bytes of the block.
constexpr int kOaepSha1Overhead = 42;

// These deleters let unique_ptr release the OpenSSL objects on every return path of encrypt.
struct PkeyFree { void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); } };
struct CtxFree { void operator()(EVP_PKEY_CTX* c) const { EVP_PKEY_CTX_free(c); } };
struct BioFree { void operator()(BIO* b) const { BIO_free(b); } };

// Writes to out only when it returns Encrypted, so on any other outcome the caller's string is
// untouched.
Outcome encrypt(const QString& text, const QString& publicKeyPem, QString* out) {
    QString pem = publicKeyPem;
    // A key kept on a single line carries "[*]" for its line breaks, which the PEM reader needs
    // back.
    pem.replace(QStringLiteral("[*]"), QStringLiteral("\n"));
    const QByteArray pemBytes = pem.toUtf8();
    // The BIO reads pemBytes in place without copying, so the array has to outlive it.
    std::unique_ptr<BIO, BioFree> bio(BIO_new_mem_buf(pemBytes.constData(), int(pemBytes.size())));
    if (!bio) return Outcome::InvalidKey;
    std::unique_ptr<EVP_PKEY, PkeyFree> key(PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr));
    // A readable key of another type, such as an elliptic curve one, is refused here because OAEP
    // is an RSA padding.
    if (!key || EVP_PKEY_base_id(key.get()) != EVP_PKEY_RSA) return Outcome::InvalidKey;

    const QByteArray plain = text.toUtf8();
    const int blockSize = EVP_PKEY_get_size(key.get());
    // The limit counts UTF-8 bytes, not characters. A 2048-bit key has a block of 256 bytes,
    // leaving 256 - 42 = 214: 214 plain letters fit, while 108 times "ç" takes 216 bytes and does
    // not.
    if (plain.size() > blockSize - kOaepSha1Overhead) return Outcome::TooLong;

    std::unique_ptr<EVP_PKEY_CTX, CtxFree> ctx(EVP_PKEY_CTX_new(key.get(), nullptr));
    // The order matters: the context must be initialised for encryption before the padding is set,
    // and OAEP must be chosen before its digests are accepted.
    if (!ctx || EVP_PKEY_encrypt_init(ctx.get()) <= 0 ||
        EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_OAEP_PADDING) <= 0 ||
        EVP_PKEY_CTX_set_rsa_oaep_md(ctx.get(), EVP_sha1()) <= 0 ||
        EVP_PKEY_CTX_set_rsa_mgf1_md(ctx.get(), EVP_sha1()) <= 0)
        return Outcome::InvalidKey;
    // outLength goes in as the buffer's capacity and comes back as the bytes written, to which
    // cipher is then cut.
    size_t outLength = size_t(blockSize);
    QByteArray cipher(blockSize, Qt::Uninitialized);
    if (EVP_PKEY_encrypt(ctx.get(), reinterpret_cast<unsigned char*>(cipher.data()), &outLength,
                         reinterpret_cast<const unsigned char*>(plain.constData()), size_t(plain.size())) <= 0)
        return Outcome::Failed;
    cipher.resize(qsizetype(outLength));
    *out = QString::fromLatin1(cipher.toBase64());
    return Outcome::Encrypted;
}

}  // namespace

}  // namespace velmar::password_crypto

// C linkage keeps the exported name unmangled, so dlsym finds it under kBackendEntrySymbol.
extern "C" Q_DECL_EXPORT const void* velmar_password_crypto_backend() {
    static const velmar::password_crypto::Backend backend{velmar::password_crypto::kBackendAbi,
                                                          velmar::password_crypto::encrypt};
    return &backend;
}
