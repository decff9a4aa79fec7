#pragma once

#include "core/features/apis/finance_api.h"

#include <QDate>
#include <QString>

#include <optional>

namespace velmar::finance {

// What the transaction form holds while it is filled in. Dates are the fields' texts
// ("dd/MM/yyyy"), money is whole cents, the recurrence inputs are the fields' texts.
struct TransactionForm {
    bool editing = false;
    QString transactionType = QStringLiteral("income");
    QString competenceDate, dueDate, paymentDate;
    QString description;
    qint64 amount = 0, interest = 0, fines = 0, discount = 0, receivedValue = 0;
    std::optional<QString> categoryId, costCenterId, accountId;
    bool isPaid = false;
    bool isPaidLate = false;
    bool isRecurring = false;
    std::optional<QString> recurrenceType;  // monthly, weekly, yearly
    QString recurrenceInterval, recurrenceEndDate, recurrenceCount;
    bool limitByEndDate = true;
    std::optional<QString> paymentMethod;  // the name of one of paymentMethods()
};

// A new form: income, every date today, nothing paid, no recurrence.
TransactionForm newTransactionForm(const QDate& today);
// The form of a stored transaction. Service times show as local days; a payment method the list
// does not know reads as "other".
TransactionForm transactionFormOf(const TransactionFinanceEntity& t);

// The payment is late when both dates read and the payment comes strictly after the due date;
// a payment that is not late carries no interest or fines.
void updatePaidLate(TransactionForm& form);
// Received = amount + interest + fines − discount, never below 0; a discount above the amount is
// cut down to it first.
void updateReceivedValue(TransactionForm& form);
// "A transação será repetida a cada 2 meses, por 12 vezes".
QString recurrenceSummary(const TransactionForm& form);

// The first check the save fails, with its message; none when the form may be sent. `today`
// decides what a future payment date is.
std::optional<QString> transactionProblem(const TransactionForm& form, const QDate& today);

// A typed day at local midnight, in UTC as the service stores it ("2024-05-10T03:00:00.000Z").
QString serviceDay(const QDate& day);

FinanceApi::NewTransaction insertRequestOf(const TransactionForm& form, const QString& church, const QString& user);
// An edit keeps the stored recurrence: the form cannot change it.
FinanceApi::TransactionChanges updateRequestOf(const TransactionForm& form, const TransactionFinanceEntity& stored,
                                               const QString& church);

}  // namespace velmar::finance
