/*
 * Holds the rules of the payment registration as functions that keep no state: texts to show,
 * checks on what was typed, reading and searching the bank list, and the building of the record.
 * Checks that return a map report failures by field, and an empty map means the input passes. The
 * record grows in order through startRecord, withHolder, withBankAccount and reviewRequest, each
 * later one relying on the type or names set before it.
 */
#include "dashboard/features/church/payment/payment_wizard_rules.h"

#include "core/shared/configs/deployment_settings.h"
#include "core/shared/presenter/masked_input.h"
#include "core/shared/presenter/inputs/typed_fields.h"
#include "core/shared/utils/phone.h"
#include "core/shared/utils/qz_format.h"
#include "core/shared/utils/valid.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <stdexcept>

namespace velmar::payment_wizard {

namespace detail_payment_wizard_rules {
// 4,380 × 86,400 seconds, which is 12 × 365 days rather than twelve calendar years.
constexpr qint64 kMinimumAgeSeconds = 378432000;  // 4,380 days

// Adds an entry only on failure, which is what lets callers treat an empty map as success.
void require(QVariantMap& errors, const char* field, bool passes, const char* message) {
    if (!passes) errors.insert(QString::fromLatin1(field), QString::fromUtf8(message));
}

// "DD/MM/YYYY" to the compact "YYYYMMDD".
QString compact(const QString& typed) {
    // "20/05/1990" loses its slashes to become "20051990", then turns into "1990" + "05" + "20".
    // The shape is not checked here; callers leave that to the date parser.
    const QString bare = QString(typed).remove(u'/');
    return bare.mid(4) + bare.mid(2, 2) + bare.left(2);
}
}  // namespace detail_payment_wizard_rules

// Whatever is not exactly "cpf", an empty type included, counts as a company.
QString holderType(const Church& church) {
    return church.documentType == u"cpf" ? QStringLiteral("individual") : QStringLiteral("company");
}

QString stepLocation(const QString& churchId, const QString& step) {
    return QStringLiteral("/igreja/") + churchId + QStringLiteral("/financial/tax-details/register/") + step;
}

RegisterPaymentChurch startRecord(const Church& church) {
    RegisterPaymentChurch r;
    r.email = church.email;
    r.document = church.documentNumber;
    r.type = holderType(church);
    return r;
}

// A number that cannot be parsed is shown as stored; one parsed without a region is laid out as
// Brazilian.
QString nationalPhone(const QString& stored) {
    const auto parsed = phone::parseStored(stored);
    if (!parsed) return stored;
    return presenter::PhoneFieldState::layout(parsed->region.isEmpty() ? QStringLiteral("BR") : parsed->region,
                                              parsed->nationalNumber);
}

QString documentLabel(const Church& church) {
    return QStringLiteral("Documento da Igreja (") + church.documentType.toUpper() + u')';
}

QString maskedDocument(const QString& number) { return number.isEmpty() ? QString() : QzFormat::document(number); }

bool isValidBirthDate(const QString& typed) {
    // The length refuses short forms such as "1/5/1990". "31/02/2000" has the right length but
    // fails below, as no such day exists.
    if (typed.size() != 10) return false;
    const QString compact = detail_payment_wizard_rules::compact(typed);
    const QDate date = QDate::fromString(compact, QStringLiteral("yyyyMMdd"));
    return date.isValid() && date.toString(QStringLiteral("yyyyMMdd")) == compact;
}

bool validAge(const QString& typed, const QDateTime& now) {
    const QDate date = QDate::fromString(detail_payment_wizard_rules::compact(typed), QStringLiteral("yyyyMMdd"));
    if (!date.isValid()) return false;
    // The birth day counts from its midnight. At noon on 15/06/2024 the limit is noon on
    // 18/06/2012, so 18/06/2012 passes and 19/06/2012 does not.
    return date.startOfDay() <= now.addSecs(-detail_payment_wizard_rules::kMinimumAgeSeconds);
}

QVariantMap holderErrors(const QString& type, const HolderInput& in) {
    using detail_payment_wizard_rules::require;
    QVariantMap errors;
    if (type == u"individual") {
        // The age is asked only of a real date, so the field gets the message that fits.
        if (!isValidBirthDate(in.birthdate))
            require(errors, "birthdate", false, "Data de nascimento inválida");
        else
            require(errors, "birthdate", validAge(in.birthdate), "Você ainda não tem idade para usar nossos serviços :(");
        require(errors, "monthlyIncome", in.monthlyIncome > 0, "Você precisa informar a renda mensal");
        require(errors, "name", Valid::text(in.name), "Você precisa informar o nome de acordo com o CPF");
        require(errors, "profession", Valid::text(in.profession, 3), "Você precisa informar a profissão da PF válida");
    } else {
        require(errors, "annualRevenue", in.annualRevenue > 0, "Você precisa informar a renda anual");
        require(errors, "legalName", Valid::text(in.legalName), "Você precisa informar a razão social do CNPJ");
        require(errors, "tradeName", Valid::text(in.tradeName), "Você precisa informar o nome fantasia do CNPJ");
    }
    return errors;
}

// Fills the fields of both branches, so those the user was not asked for go in as the controller
// holds them. The legal name goes to tradingName and the trade name to companyName;
// withBankAccount counts on this when it names the account holder.
RegisterPaymentChurch withHolder(const RegisterPaymentChurch& record, const HolderInput& in) {
    RegisterPaymentChurch::Changes c;
    c.annualRevenue = in.annualRevenue;
    c.birthdate = in.birthdate;
    c.companyName = in.tradeName;
    c.name = in.name;
    c.professionalOccupation = in.profession;
    c.tradingName = in.legalName;
    c.monthlyIncome = in.monthlyIncome;
    return record.copyWith(c);
}

QUrl bankListUrl(const QString& host) {
    // Plain http is kept for a loopback host; any other host gets https.
    const QString scheme = DeploymentSettings::isLoopbackHost(host) ? QStringLiteral("http") : QStringLiteral("https");
    return QUrl(scheme + QStringLiteral("://") + host + QStringLiteral("/api/banks/v1"));
}

// A body that is not an array, or one entry that is not an object, rejects the whole list by
// throwing. An entry without a numeric code is merely skipped.
QVariantList readBanks(const QByteArray& body) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray()) throw std::runtime_error("lista de bancos ilegível");
    QVariantList banks;
    for (const QJsonValue& entry : doc.array()) {
        if (!entry.isObject()) throw std::runtime_error("lista de bancos ilegível");
        const QJsonObject bank = entry.toObject();
        if (!bank.value(QStringLiteral("code")).isDouble()) continue;  // absent or null codes are left out
        banks << QVariantMap{{QStringLiteral("code"), bank.value(QStringLiteral("code")).toInteger()},
                             {QStringLiteral("name"), bank.value(QStringLiteral("name")).toString()},
                             {QStringLiteral("number"), paddedCode(bank.value(QStringLiteral("code")).toInteger())}};
    }
    // Sorts by the numeric code; being stable, it keeps banks with equal codes in the order
    // received.
    std::stable_sort(banks.begin(), banks.end(), [](const QVariant& a, const QVariant& b) {
        return a.toMap().value(QStringLiteral("code")).toLongLong() < b.toMap().value(QStringLiteral("code")).toLongLong();
    });
    return banks;
}

// 77 becomes "077", longer codes stay whole, and empty text becomes "000".
QString paddedCode(const QVariant& code) { return code.toString().rightJustified(3, u'0'); }

// Names match in any case, but accents have to agree. The code is searched as a plain number
// without padding: "34" finds 34 and 341.
QVariantList searchBanks(const QVariantList& banks, const QString& search) {
    if (search.isEmpty()) return banks;
    const QString wanted = search.toLower();
    QVariantList out;
    for (const QVariant& entry : banks) {
        const QVariantMap bank = entry.toMap();
        if (bank.value(QStringLiteral("name")).toString().toLower().contains(wanted) ||
            QString::number(bank.value(QStringLiteral("code")).toLongLong()).contains(wanted))
            out << entry;
    }
    return out;
}

QVariantMap bankErrors(const BankInput& in) {
    using detail_payment_wizard_rules::require;
    QVariantMap errors;
    // "000" is what padding makes of an empty entry, so it counts as no bank. The text is empty
    // because the key alone marks the failure.
    if (!Valid::text(in.bank) || in.bank == u"000") errors.insert(QStringLiteral("bank"), QString());
    require(errors, "agency", Valid::text(in.agency), "Você precisa informar a agência");
    require(errors, "account", Valid::text(in.account), "Você precisa informar o número da conta");
    require(errors, "digit", Valid::text(in.digit), "Você precisa informar o dígito verificador da conta");
    return errors;
}

// Document, type and e-mail are taken from the church again and replace those the record carried.
RegisterPaymentChurch withBankAccount(const RegisterPaymentChurch& record, const Church& church, const BankInput& in) {
    RegisterPaymentChurch::Changes c;
    c.document = church.documentNumber;
    c.type = holderType(church);
    c.email = church.email;
    c.bankAccountAccountCheckDigit = in.digit;
    c.bankAccountAccountNumber = in.account;
    c.bankAccountBank = in.bank;
    c.bankAccountBranchNumber = in.agency;
    c.bankAccountHolderDocument = church.documentNumber;
    // For a company this is the legal name, which withHolder stored in tradingName.
    c.bankAccountHolderName = record.type == u"company" ? record.tradingName : record.name;
    c.bankAccountHolderType = holderType(church);
    c.bankAccountType = in.accountType;
    return record.copyWith(c);
}

// Gives the first refusal, or empty text when the request may go. Only a company is asked for
// profession and income here, since holderErrors already required both of an individual.
QString reviewRefusal(const RegisterPaymentChurch& record, const ReviewInput& in) {
    if (record.type == u"company") {
        if (!Valid::text(in.profession)) return QStringLiteral("Você precisa informar a profissão");
        if (in.monthlyIncome <= 0) return QStringLiteral("Você precisa informar a renda mensal");
    }
    if (in.addressId.isEmpty()) return QStringLiteral("Você precisa informar um endereço");
    return {};
}

RegisterPaymentChurch reviewRequest(const RegisterPaymentChurch& record, const QString& churchId, const ReviewInput& in) {
    RegisterPaymentChurch::Changes c;
    c.church = churchId;
    c.address = in.addressId;
    // Turns the label shown on the page into the request's value; anything but "Conta Corrente",
    // an absent type included, becomes "savings". It must run once, on a record still holding the
    // label: a second pass would turn "checking" into "savings".
    c.bankAccountType = record.bankAccountType == std::optional<QString>(QStringLiteral("Conta Corrente"))
        ? QStringLiteral("checking")
        : QStringLiteral("savings");
    if (record.type == u"company") {
        c.professionalOccupation = in.profession;
        c.monthlyIncome = in.monthlyIncome;
    }
    // An individual is declared their own representative whatever the input says; for a company
    // the user's answer counts.
    c.selfDeclaredLegalRepresentative = record.type == u"company" ? in.legalRepresentative : true;
    return record.copyWith(c);
}

}  // namespace velmar::payment_wizard
