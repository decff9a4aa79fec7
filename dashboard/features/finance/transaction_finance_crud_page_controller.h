#pragma once

#include "dashboard/features/finance/transaction_form.h"

#include "dashboard/features/finance/finance_form_page.h"

#include <QDate>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace velmar::finance {

// "Novo Lançamento" / "Editar Lançamento": one transaction's form. It closes with the saved
// TransactionFinanceEntity, with true after a removal, and with nothing otherwise.
class TransactionFinanceCrudPageController : public FinanceFormPage {
    Q_OBJECT
    QML_ELEMENT
    // "income" or "expense".
    Q_PROPERTY(QString transactionType READ transactionType NOTIFY formChanged)
    Q_PROPERTY(QString competenceDate READ competenceDate WRITE setCompetenceDate NOTIFY formChanged)
    Q_PROPERTY(QString dueDate READ dueDate WRITE setDueDate NOTIFY formChanged)
    Q_PROPERTY(QString paymentDate READ paymentDate WRITE setPaymentDate NOTIFY formChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY formChanged)
    // Money as the fields show it ("R$ 1.234,56").
    Q_PROPERTY(QString amountText READ amountText WRITE setAmountText NOTIFY formChanged)
    Q_PROPERTY(QString interestText READ interestText WRITE setInterestText NOTIFY formChanged)
    Q_PROPERTY(QString finesText READ finesText WRITE setFinesText NOTIFY formChanged)
    Q_PROPERTY(QString discountText READ discountText WRITE setDiscountText NOTIFY formChanged)
    Q_PROPERTY(QString receivedText READ receivedText NOTIFY formChanged)
    // The dropdowns' choices as [{label, value}] and their selections ("" for none).
    Q_PROPERTY(QVariantList categoryItems READ categoryItems NOTIFY choicesChanged)
    Q_PROPERTY(QVariantList costCenterItems READ costCenterItems NOTIFY choicesChanged)
    Q_PROPERTY(QVariantList accountItems READ accountItems NOTIFY choicesChanged)
    Q_PROPERTY(QString categoryId READ categoryId WRITE setCategoryId NOTIFY formChanged)
    Q_PROPERTY(QString costCenterId READ costCenterId WRITE setCostCenterId NOTIFY formChanged)
    Q_PROPERTY(QString accountId READ accountId WRITE setAccountId NOTIFY formChanged)
    // A tap on the field loads its full list instead of opening it.
    Q_PROPERTY(bool categoryNeedsLoad READ categoryNeedsLoad NOTIFY choicesChanged)
    Q_PROPERTY(bool costCenterNeedsLoad READ costCenterNeedsLoad NOTIFY choicesChanged)
    Q_PROPERTY(bool accountNeedsLoad READ accountNeedsLoad NOTIFY choicesChanged)
    Q_PROPERTY(bool isPaid READ isPaid WRITE setPaid NOTIFY formChanged)
    // Payment after the due date: interest and fines open up.
    Q_PROPERTY(bool isPaidLate READ isPaidLate NOTIFY formChanged)
    Q_PROPERTY(bool isRecurring READ isRecurring WRITE setRecurring NOTIFY formChanged)
    // "monthly", "weekly", "yearly" or "" before one is chosen.
    Q_PROPERTY(QString recurrenceType READ recurrenceType WRITE setRecurrenceType NOTIFY formChanged)
    Q_PROPERTY(QString recurrenceInterval READ recurrenceInterval WRITE setRecurrenceInterval NOTIFY formChanged)
    Q_PROPERTY(QString recurrenceEndDate READ recurrenceEndDate WRITE setRecurrenceEndDate NOTIFY formChanged)
    Q_PROPERTY(QString recurrenceCount READ recurrenceCount WRITE setRecurrenceCount NOTIFY formChanged)
    // The recurrence ends at a date (true) or after a number of occurrences.
    Q_PROPERTY(bool limitByEndDate READ limitByEndDate WRITE setLimitByEndDate NOTIFY formChanged)
    // A payment method's name, "" for none.
    Q_PROPERTY(QString paymentMethod READ paymentMethod WRITE setPaymentMethod NOTIFY formChanged)
    Q_PROPERTY(QString recurrenceSummary READ recurrenceSummary NOTIFY formChanged)
    Q_PROPERTY(QVariantList paymentMethodItems READ paymentMethodItems CONSTANT)
    Q_PROPERTY(QVariantList recurrenceTypeItems READ recurrenceTypeItems CONSTANT)
    // Picker bounds: the past ones end today, the due date in 2100, the recurrence ten years ahead.
    Q_PROPERTY(QDate firstDate READ firstDate CONSTANT)
    Q_PROPERTY(QDate today READ today CONSTANT)
    Q_PROPERTY(QDate lastDueDate READ lastDueDate CONSTANT)
    Q_PROPERTY(QDate lastRecurrenceDate READ lastRecurrenceDate CONSTANT)

public:
    static constexpr int kChoiceLimit = 60;

    explicit TransactionFinanceCrudPageController(QObject* parent = nullptr);

    // The record (a TransactionFinanceEntity; anything else is a new form) fills the form as it
    // arrives, before the fields take their first values.
    void setRecord(const QVariant& record) override;
    const TransactionForm& form() const { return m_form; }

    QString transactionType() const { return m_form.transactionType; }
    QString competenceDate() const { return m_form.competenceDate; }
    void setCompetenceDate(const QString& text);
    QString dueDate() const { return m_form.dueDate; }
    void setDueDate(const QString& text);
    QString paymentDate() const { return m_form.paymentDate; }
    void setPaymentDate(const QString& text);
    QString description() const { return m_form.description; }
    void setDescription(const QString& text);
    QString amountText() const;
    void setAmountText(const QString& text);
    QString interestText() const;
    void setInterestText(const QString& text);
    QString finesText() const;
    void setFinesText(const QString& text);
    QString discountText() const;
    void setDiscountText(const QString& text);
    QString receivedText() const;
    QVariantList categoryItems() const { return m_categoryItems; }
    QVariantList costCenterItems() const { return m_costCenterItems; }
    QVariantList accountItems() const { return m_accountItems; }
    QString categoryId() const { return m_form.categoryId.value_or(QString()); }
    void setCategoryId(const QString& id);
    QString costCenterId() const { return m_form.costCenterId.value_or(QString()); }
    void setCostCenterId(const QString& id);
    QString accountId() const { return m_form.accountId.value_or(QString()); }
    void setAccountId(const QString& id);
    bool categoryNeedsLoad() const { return m_categoriesNotLoaded || m_categoryItems.isEmpty(); }
    bool costCenterNeedsLoad() const { return m_costCentersNotLoaded || m_costCenterItems.isEmpty(); }
    bool accountNeedsLoad() const { return m_accountsNotLoaded || m_accountItems.isEmpty(); }
    bool isPaid() const { return m_form.isPaid; }
    void setPaid(bool on);
    bool isPaidLate() const { return m_form.isPaidLate; }
    bool isRecurring() const { return m_form.isRecurring; }
    void setRecurring(bool on);
    QString recurrenceType() const { return m_form.recurrenceType.value_or(QString()); }
    void setRecurrenceType(const QString& type);
    QString recurrenceInterval() const { return m_form.recurrenceInterval; }
    void setRecurrenceInterval(const QString& text);
    QString recurrenceEndDate() const { return m_form.recurrenceEndDate; }
    void setRecurrenceEndDate(const QString& text);
    QString recurrenceCount() const { return m_form.recurrenceCount; }
    void setRecurrenceCount(const QString& text);
    bool limitByEndDate() const { return m_form.limitByEndDate; }
    void setLimitByEndDate(bool on);
    QString paymentMethod() const { return m_form.paymentMethod.value_or(QString()); }
    void setPaymentMethod(const QString& name);
    QString recurrenceSummary() const { return finance::recurrenceSummary(m_form); }
    QVariantList paymentMethodItems() const;
    QVariantList recurrenceTypeItems() const;
    QDate firstDate() const { return QDate(1920, 1, 1); }
    QDate today() const { return QDate::currentDate(); }
    QDate lastDueDate() const { return QDate(2100, 1, 1); }
    QDate lastRecurrenceDate() const { return QDate::currentDate().addDays(3650); }


    // Sets up the choices of the form filled from the record and, in a new form, loads the accounts.
    Q_INVOKABLE void initState();
    // The late rule once the page is shown.
    Q_INVOKABLE void checkDateComparison();
    Q_INVOKABLE void fetchCategories();
    Q_INVOKABLE void fetchCostCenters();
    Q_INVOKABLE void fetchAccounts();
    // The type selector chose `type`; an edit keeps its type.
    Q_INVOKABLE void changeType(const QString& type);
    // "Salvar": the checks in order, then the insert or the update.
    Q_INVOKABLE void salvarTransacao() { save(); }
    // The answer of the "Ops..." dialog of the first-account flow.
    Q_INVOKABLE void answerFirstAccount(bool createAccount);

signals:
    void choicesChanged();
    // focusRequested also follows a list loaded by a tap: "category" or "costCenter" opens.
    // The first-account flow asks whether to try again; answerFirstAccount replies.
    void firstAccountDialogRequested();
    void firstAccountAnswered(bool createAccount);

protected:
    bool load(const QVariant& record) override;
    void clear() override { m_stored.reset(); }
    // Every check fails under the title "Erro".
    TitledProblem titledProblem() const override;
    QCoro::Task<QVariant> submit() const override;
    // The removal, once the user confirmed it.
    QCoro::Task<bool> removeRecord() const override;
    QString savedToast(bool editing) const override;
    presenter::ErrorSink::DialogOptions saveFailureDialog() const override;

private:
    QCoro::Task<void> loadAccounts(presenter::RequestGuard guard);
    // Leads to the account form until an account exists or the user gives up.
    QCoro::Task<std::optional<AccountFinanceEntity>> getFirstAccount(presenter::RequestGuard guard);
    // An edit whose references came as bare ids takes their names from the pickers' lists.
    void nameOwnChoices();
    void setMoney(qint64& field, const QString& text);
    void changed();

    std::optional<TransactionFinanceEntity> m_stored;
    TransactionForm m_form;
    QVariantList m_categoryItems, m_costCenterItems, m_accountItems;
    bool m_categoriesNotLoaded = false;
    bool m_costCentersNotLoaded = false;
    bool m_accountsNotLoaded = false;
};

}  // namespace velmar::finance
