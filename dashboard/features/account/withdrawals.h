#pragma once

#include "core/features/church/domain/entities/church.h"
#include "core/features/payment/domain/entities/withdrawals_entity.h"
#include "core/shared/presenter/state/paged_list_controller.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace velmar::dashboard {

namespace account {
// A withdrawal as its row shows it: the record's map plus "title", "statusLabel", "amountText"
// and "dateText".
QVariantMap withdrawalRow(const WithdrawalsEntity& withdrawal);
// The receipt's rows (money as absolute cents, rows without a usable value left out) and the
// payee's rows under "Detalhes do Favorecido".
QVariantList withdrawalReceiptRows(const WithdrawalsEntity& withdrawal);
QVariantList withdrawalPayeeRows(const WithdrawalsEntity& withdrawal);
// The default bank account's rows on the review and the tax details; the two write "Conta"
// each in their own way.
enum class AccountLine { review, taxDetails };
QVariantList bankAccountRows(const std::optional<DefaultBankAccount>& account, AccountLine line);
}  // namespace account

// "Saques e Retiradas": the church's withdrawals, 30 a page by page number; a failure of any
// page shows the dialog and closes the list.
class ListWithdrawalsPageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velmar::presenter::PagedListController* list READ list CONSTANT)
public:
    explicit ListWithdrawalsPageController(QObject* parent = nullptr);

    presenter::PagedListController* list() const { return m_list; }

    Q_INVOKABLE void initState() { refreshWithdrawals(); }
    // Pull-to-refresh and the first load: the list empties and page 1 comes again, unless a
    // fetch is running.
    Q_INVOKABLE void refreshWithdrawals();
    Q_INVOKABLE void loadMore();
    // The withdrawal of a row for its receipt; none for a row that is gone.
    Q_INVOKABLE QVariant withdrawalAt(int row) const;

private:
    presenter::PagedListController* m_list;
};

// The receipt of one withdrawal; the sheet and the shared image draw the same rows.
class ReceiptOfWithdrawalsState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant withdrawal READ withdrawal WRITE setWithdrawal NOTIFY changed REQUIRED)
    Q_PROPERTY(QString dateText READ dateText NOTIFY changed)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(QVariantList payeeRows READ payeeRows NOTIFY changed)
    // "ID da transação: …" and "Identificador: …", the id in capitals ("" without one).
    Q_PROPERTY(QString transactionLine READ transactionLine NOTIFY changed)
    Q_PROPERTY(QString identifierLine READ identifierLine NOTIFY changed)
public:
    explicit ReceiptOfWithdrawalsState(QObject* parent = nullptr) : QObject(parent) {}

    QVariant withdrawal() const { return QVariant::fromValue(m_withdrawal); }
    void setWithdrawal(const QVariant& value);
    QString dateText() const;
    QVariantList rows() const { return account::withdrawalReceiptRows(m_withdrawal); }
    QVariantList payeeRows() const { return account::withdrawalPayeeRows(m_withdrawal); }
    QString transactionLine() const;
    QString identifierLine() const;

signals:
    void changed();

private:
    WithdrawalsEntity m_withdrawal;
};

// "Qual é o valor do saque?": the amount checked against the minimum and the available balance,
// then the review with the amount in cents. Nothing is sent from here.
class WithdrawalsAmountPageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // The available balance in cents, the navigation's record.
    Q_PROPERTY(QVariant available READ availableValue WRITE setAvailable NOTIFY availableChanged REQUIRED)
    // "R$ …" of the balance, marked so the house text hides it with the amounts.
    Q_PROPERTY(QString balanceText READ balanceText NOTIFY availableChanged)
    // The refusal under the field; "" when none. Stays until the next press.
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged)
public:
    explicit WithdrawalsAmountPageController(QObject* parent = nullptr) : PageController(parent) {}

    QVariant availableValue() const { return m_available; }
    qint64 available() const { return m_available; }
    void setAvailable(const QVariant& value);
    QString balanceText() const;
    QString errorText() const { return m_errorText; }

    // The forward button with the field's text ("R$ 25,00"): the review, or the refusal.
    Q_INVOKABLE void next(const QString& amountText);
    Q_INVOKABLE void toggleHideAmount();

signals:
    void availableChanged();
    void errorTextChanged();

private:
    qint64 m_available = 0;
    QString m_errorText;
};

// "Revise os detalhes do seu saque": amount, fee and net, the destination account, and "Sacar".
class ReviewWithdrawalsPageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // The amount in cents, the navigation's record.
    Q_PROPERTY(QVariant amount READ amountValue WRITE setAmount NOTIFY amountChanged REQUIRED)
    Q_PROPERTY(QString amountText READ amountText NOTIFY amountChanged)
    // The church's fee in cents as money (a fractional fee is reais, shown converted).
    Q_PROPERTY(QString feeText READ feeText NOTIFY amountChanged)
    Q_PROPERTY(QString netText READ netText NOTIFY amountChanged)
    Q_PROPERTY(QVariantList bankRows READ bankRows NOTIFY amountChanged)
public:
    explicit ReviewWithdrawalsPageController(QObject* parent = nullptr);

    QVariant amountValue() const { return m_amount; }
    void setAmount(const QVariant& value);
    QString amountText() const;
    QString feeText() const;
    QString netText() const;
    QVariantList bankRows() const;

    // "Sacar": the minimum first, then the request under the loading overlay.
    Q_INVOKABLE void handleWithdrawal();

signals:
    void amountChanged();

private:
    qint64 m_amount = 0;
};

}  // namespace velmar::dashboard
