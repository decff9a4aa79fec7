#pragma once

#include "core/features/church/domain/entities/church.h"
#include "core/features/church/domain/entities/register_payment_params_entity.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

namespace velmar::payment_wizard {

// "individual" for a church registered with a CPF, "company" for any other document.
QString holderType(const Church& church);
// The wizard's path for one step of the current church ("onboarding", "basic", ...).
QString stepLocation(const QString& churchId, const QString& step);
// What the basic step starts the record with.
RegisterPaymentChurch startRecord(const Church& church);
// A stored phone in its national layout ("(11) 98765 4321"); as stored when it cannot be read.
QString nationalPhone(const QString& stored);
// The label of the church's document ("Documento da Igreja (CNPJ)") and its masked number.
QString documentLabel(const Church& church);
QString maskedDocument(const QString& number);

// --- holder data --------------------------------------------------------------------------

// "DD/MM/YYYY" of a day that exists.
bool isValidBirthDate(const QString& typed);
// At least 4,380 days (twelve years of 365 days) before `now`.
bool validAge(const QString& typed, const QDateTime& now = QDateTime::currentDateTime());

struct HolderInput {
    QString name, birthdate, profession, legalName, tradeName;
    qint64 monthlyIncome = 0, annualRevenue = 0;
};
// Error texts by field ("name", "birthdate", "monthlyIncome", "profession", "annualRevenue",
// "legalName", "tradeName"); empty: the branch passes.
QVariantMap holderErrors(const QString& type, const HolderInput& input);
RegisterPaymentChurch withHolder(const RegisterPaymentChurch& record, const HolderInput& input);

// --- bank account -------------------------------------------------------------------------

// https://<host>/api/banks/v1; plain http only for a loopback host.
QUrl bankListUrl(const QString& host);
// The list as shown: entries without a code dropped, the rest by code; throws on a body that
// is not an array of objects.
QVariantList readBanks(const QByteArray& body);
// The code as the list shows and returns it: "001".
QString paddedCode(const QVariant& code);
// The banks whose lower-cased name or decimal code holds the search.
QVariantList searchBanks(const QVariantList& banks, const QString& search);

struct BankInput {
    QString bank, agency, account, digit, accountType;
};
// Error texts by field ("agency", "account", "digit"); "bank" is present when no usable bank
// was chosen (no text is shown for it).
QVariantMap bankErrors(const BankInput& input);
RegisterPaymentChurch withBankAccount(const RegisterPaymentChurch& record, const Church& church, const BankInput& input);

// --- review --------------------------------------------------------------------------------

struct ReviewInput {
    QString profession;
    qint64 monthlyIncome = 0;
    QString addressId;
    bool legalRepresentative = true;
};
// The first missing item's message; empty: the registration may be sent.
QString reviewRefusal(const RegisterPaymentChurch& record, const ReviewInput& input);
// The body that goes to the service.
RegisterPaymentChurch reviewRequest(const RegisterPaymentChurch& record, const QString& churchId, const ReviewInput& input);

}  // namespace velmar::payment_wizard
