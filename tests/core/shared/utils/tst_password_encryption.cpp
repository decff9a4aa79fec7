/*
 * Checks the password encryption by undoing it: the code under test encrypts with a public key,
 * and direct OpenSSL calls decrypt with the private one. initTestCase makes one key pair that the
 * later slots share and leave unchanged. The library check must stay ahead of the slots that
 * encrypt, because it needs a process where that has not happened yet.
 */
#include "core/shared/utils/password_encryption.h"
#include "tests/support/mapped_libraries.h"
#include "tests/support/test_support.h"

#include <QFile>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

using namespace velmar;

namespace {

// Owns the key and frees it in the destructor, so it must not be copied: two copies would free the
// same key. Freeing a null key does nothing, which covers a pair that was never filled.
struct KeyPair {
    QString publicPem;
    EVP_PKEY* key = nullptr;
    ~KeyPair() { EVP_PKEY_free(key); }
};

QString publicPemOf(EVP_PKEY* key) {
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PUBKEY(bio, key);
    char* data = nullptr;
    const long n = BIO_get_mem_data(bio, &data);
    // data points into the BIO's own buffer, so the text has to be copied out before the BIO is
    // freed.
    const QString pem = QString::fromLatin1(data, n);
    BIO_free(bio);
    return pem;
}

// Decrypts as the service does: OAEP with SHA-1 and MGF1-SHA-1.
QByteArray decrypt(EVP_PKEY* key, const QString& base64) {
    // Abort mode yields an empty array for malformed base64 instead of skipping bad characters, so
    // stray characters in the cipher text show up as a failed decryption.
    const QByteArray cipher = QByteArray::fromBase64(base64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new(key, nullptr);
    QByteArray out(256, Qt::Uninitialized);
    // n goes in as the room in the buffer and comes back as the length of the plain text, which
    // then sets the final size.
    size_t n = size_t(out.size());
    // The padding must be set after decrypt_init and before decrypt; the chain stops at the first
    // step that fails.
    const bool ok = EVP_PKEY_decrypt_init(ctx) > 0 && EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_PKCS1_OAEP_PADDING) > 0 &&
                    EVP_PKEY_CTX_set_rsa_oaep_md(ctx, EVP_sha1()) > 0 && EVP_PKEY_CTX_set_rsa_mgf1_md(ctx, EVP_sha1()) > 0 &&
                    EVP_PKEY_decrypt(ctx, reinterpret_cast<unsigned char*>(out.data()), &n,
                                     reinterpret_cast<const unsigned char*>(cipher.constData()), size_t(cipher.size())) > 0;
    EVP_PKEY_CTX_free(ctx);
    if (!ok) return "<decryption failed>";
    out.resize(qsizetype(n));
    return out;
}

// Returns the message of the EncryptionError, or empty text when encryption succeeds. It reports
// any such error, and badKey uses it for unusable keys as well.
QString tooLong(const QString& text, const QString& pem) {
    try {
        encryptWithPublicKey(text, pem);
    } catch (const EncryptionError& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

}  // namespace

class TestPasswordEncryption : public QObject {
    Q_OBJECT
    KeyPair m_pair;

private slots:
    void initTestCase() {
        // 1024 bits are 128 bytes, and the sizes checked in later slots follow from that.
        m_pair.key = EVP_RSA_gen(1024);
        QVERIFY(m_pair.key);
        m_pair.publicPem = publicPemOf(m_pair.key);
    }

    // OpenSSL's part of the core stays out of a process until a password is first encrypted.
    void libraryLoadedOnFirstUse() {
        QVERIFY(!test::libraryMapped("libvelmar_password_crypto"));
        QVERIFY(!encryptWithPublicKey(QStringLiteral("x"), m_pair.publicPem).isEmpty());
        QVERIFY(test::libraryMapped("libvelmar_password_crypto"));
    }

    void roundTrip_data() {
        QTest::addColumn<QString>("password");
        QTest::newRow("empty") << QString();
        QTest::newRow("ascii") << QStringLiteral("s3nh@Forte!");
        // OAEP with SHA-1 takes 2 * 20 + 2 = 42 bytes of the 128, so 86 bytes is the longest
        // password that fits.
        QTest::newRow("86 ascii") << QString(86, u'a');
        // The limit counts UTF-8 bytes, not letters: 43 * 2 = 86.
        QTest::newRow("43 two-byte letters") << QString(43, QChar(0x00E7));
    }
    void roundTrip() {
        QFETCH(QString, password);
        const QString cipher = encryptWithPublicKey(password, m_pair.publicPem);
        // 128 cipher bytes make 43 base64 groups of four characters, 172 in all, so there is no
        // room for line breaks.
        QCOMPARE(cipher.size(), 172);
        QCOMPARE(decrypt(m_pair.key, cipher), password.toUtf8());
    }

    // OAEP mixes in a random seed, so equal passwords must give different cipher texts that
    // decrypt to the same bytes.
    void freshSeedEveryCall() {
        const QString a = encryptWithPublicKey(QStringLiteral("mesma"), m_pair.publicPem);
        const QString b = encryptWithPublicKey(QStringLiteral("mesma"), m_pair.publicPem);
        QVERIFY(a != b);
        QCOMPARE(decrypt(m_pair.key, a), decrypt(m_pair.key, b));
    }

    void storedKeyForm() {
        QString stored = m_pair.publicPem.trimmed();
        // The stored form is a single line with "[*]" for each line break. Trimming first keeps a
        // marker from ending up after the last line.
        stored.replace(u'\n', QStringLiteral("[*]"));
        QVERIFY(!stored.contains(u'\n'));
        QCOMPARE(decrypt(m_pair.key, encryptWithPublicKey(QStringLiteral("x"), stored)), QByteArray("x"));
    }

    void tooLongFailsInPortuguese() {
        QCOMPARE(tooLong(QString(87, u'a'), m_pair.publicPem), QStringLiteral("A senha é longa demais. Use uma senha mais curta."));
        // 44 letters are well below 86, but they take 88 bytes.
        QVERIFY(!tooLong(QString(44, QChar(0x00E7)), m_pair.publicPem).isEmpty());
        QVERIFY(tooLong(QString(86, u'a'), m_pair.publicPem).isEmpty());
    }

    void badKey() {
        QVERIFY(tooLong(QStringLiteral("x"), QStringLiteral("-----BEGIN PUBLIC KEY-----\nAAAA\n-----END PUBLIC KEY-----")).contains(u"chave"));
        QVERIFY(tooLong(QStringLiteral("x"), QString()).contains(u"chave"));
    }

    // The build's default key is the sample gateway's, which can read what we send.
    void configuredKey() {
        QFile file(qEnvironmentVariable("VELMAR_TEST_DATA") + QStringLiteral("/support/gateway/keys/sample_gateway_private_key.pem"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray pem = file.readAll();
        // The BIO reads straight from pem without a copy, so pem has to outlive it.
        BIO* bio = BIO_new_mem_buf(pem.constData(), int(pem.size()));
        EVP_PKEY* priv = PEM_read_bio_PrivateKey(bio, nullptr, nullptr, nullptr);
        BIO_free(bio);
        QVERIFY(priv);
        const QString cipher = test::await(encriptarTexto(QStringLiteral("senha do culto")));
        QCOMPARE(decrypt(priv, cipher), QByteArray("senha do culto"));
        EVP_PKEY_free(priv);
        QCOMPARE(test::failureOf(encriptarTexto(QString(87, u'b'))), QStringLiteral("A senha é longa demais. Use uma senha mais curta."));
    }
};

VELMAR_TEST_MAIN(TestPasswordEncryption)
#include "tst_password_encryption.moc"
