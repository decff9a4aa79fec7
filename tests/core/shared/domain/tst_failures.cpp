/*
 * Pins the text forms and equality of the domain errors, and the lookup that turns a text into an
 * enum value. The texts share one form, type name, dot, member name, whether they come from
 * toString() or what(). The lookup accepts that form as well as the bare member name.
 */
#include "tests/support/test_support.h"

#include "core/shared/domain/domain_error.h"
#include "core/shared/domain/http_error.h"
#include "core/shared/domain/status_recipient.h"
#include "core/shared/domain/velmar_exception.h"
#include "core/shared/utils/enum_from_string.h"

using namespace velmar;

class TestFailures : public QObject {
    Q_OBJECT
private slots:
    void textForms() {
        QCOMPARE(HttpError(HttpError::badRequest).toString(), "HttpError.badRequest");
        QCOMPARE(QString::fromUtf8(HttpError(HttpError::notAcceptable).what()), "HttpError.notAcceptable");
        QCOMPARE(QString::fromUtf8(DomainError(DomainError::accountNotFound).what()), "DomainError.accountNotFound");
        QCOMPARE(toString(StatusRecipient::active), "StatusRecipient.active");
        QCOMPARE(toString(StatusTypeRecipient::company), "StatusTypeRecipient.company");
        QCOMPARE(statusRecipientValues().size(), 7);
    }

    void exceptionEquality() {
        QVERIFY(VelmarException() == VelmarException());
        // Equality looks at the type as well as the data: a plain exception differs from one that
        // carries a value.
        QVERIFY(!(VelmarException() == ParseDataException<QString>("x")));
        QVERIFY(ParseDataException<QString>("x") == ParseDataException<QString>("x"));
        QVERIFY(!(ParseDataException<QString>("x") == ParseDataException<QString>("y")));
        // Objects that compare equal must hash alike, or QHash and QSet would treat them as
        // different keys.
        QCOMPARE(qHash(VelmarException()), qHash(VelmarException()));
        QCOMPARE(ParseDataException<int>(3).props(), (QVariantList{QString(), QVariant(), 3}));
    }

    // The fallback, suspended, is no row's input, so getting it back means nothing matched. Case
    // counts, and another enum's prefix is not stripped although "active" alone would match.
    void enumFromString_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");
        QTest::newRow("full text form") << "StatusRecipient.blocked" << int(StatusRecipient::blocked);
        QTest::newRow("plain member name") << "active" << int(StatusRecipient::active);
        QTest::newRow("first member") << "registration" << int(StatusRecipient::registration);
        QTest::newRow("no match: default") << "Active" << int(StatusRecipient::suspended);
        QTest::newRow("empty: default") << "" << int(StatusRecipient::suspended);
        QTest::newRow("other enum's form") << "StatusTypeRecipient.active" << int(StatusRecipient::suspended);
    }
    void enumFromString() {
        QFETCH(QString, text);
        QFETCH(int, expected);
        QCOMPARE(int(Utils::enumFromString(text, StatusRecipient::suspended, statusRecipientValues())), expected);
    }

    // With no values to search, a valid name still gives the fallback; the same text with the full
    // list finds its member.
    void enumFromStringEmptyValues() {
        QVERIFY(Utils::enumFromString(QStringLiteral("individual"), StatusTypeRecipient::company, {}) ==
                StatusTypeRecipient::company);
        QVERIFY(Utils::enumFromString(QStringLiteral("individual"), StatusTypeRecipient::company,
                                      statusTypeRecipientValues()) == StatusTypeRecipient::individual);
    }
};

VELMAR_TEST_MAIN(TestFailures)
#include "tst_failures.moc"
