#pragma once

#include "core/features/church/domain/entities/register_payment_params_entity.h"
#include "core/shared/presenter/state/page_controller.h"

#include <QVariantMap>

namespace velmar::payment_wizard {

// The open church's rows the basic and review steps show: {"documentLabel", "document",
// "email", "phone"}.
QVariantMap churchRows();

// "/.../register/onboarding": "Continuar" opens the basic step.
class RegisterPaymentOnboardingPageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
public:
    using PageController::PageController;
    Q_INVOKABLE void next();
};

// "/.../register/basic": the church's document, e-mail and phone; "Continuar" starts the record.
class RegisterBasicPaymentChurchDashboardPageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant rows READ rows CONSTANT)
public:
    using PageController::PageController;
    static QVariantMap rows() { return churchRows(); }
    // Pushes the complementary step with a new record.
    Q_INVOKABLE void next();
};

// "/.../register/complementar": the holder's data, by the record's type.
class RegisterComplementarPaymentChurchDashboardPageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // The RegisterPaymentChurch of the basic step.
    Q_PROPERTY(QVariant record READ record WRITE setRecord NOTIFY formChanged REQUIRED)
    // "individual" or "company".
    Q_PROPERTY(QString type READ type NOTIFY formChanged)
    Q_PROPERTY(QString name MEMBER m_name NOTIFY formChanged)
    // As typed, "DD/MM/YYYY".
    Q_PROPERTY(QString birthdate MEMBER m_birthdate NOTIFY formChanged)
    Q_PROPERTY(QString profession MEMBER m_profession NOTIFY formChanged)
    Q_PROPERTY(QString legalName MEMBER m_legalName NOTIFY formChanged)
    Q_PROPERTY(QString tradeName MEMBER m_tradeName NOTIFY formChanged)
    // Whole cents.
    Q_PROPERTY(qint64 monthlyIncome MEMBER m_monthlyIncome NOTIFY formChanged)
    Q_PROPERTY(qint64 annualRevenue MEMBER m_annualRevenue NOTIFY formChanged)
    // Error lines by field; they change only when "Continuar" checks again.
    Q_PROPERTY(QVariant errors READ errors NOTIFY formChanged)
public:
    using PageController::PageController;
    QVariant record() const { return QVariant::fromValue(m_record); }
    void setRecord(const QVariant& record);
    QString type() const { return m_record.type; }
    QVariantMap errors() const { return m_errors; }

    // Prefills the holder from the signed-in user when the church carries the user's CPF, and
    // both company names from the church's name.
    Q_INVOKABLE void initState();
    // Checks the branch; true: the record may move on.
    Q_INVOKABLE bool isValid();
    // "Continuar": checks, then pushes the bank step.
    Q_INVOKABLE void onPressed();
    RegisterPaymentChurch result() const;

signals:
    void formChanged();

private:
    RegisterPaymentChurch m_record;
    QString m_name, m_birthdate, m_profession, m_legalName, m_tradeName;
    qint64 m_monthlyIncome = 0, m_annualRevenue = 0;
    QVariantMap m_errors;
};

// "/.../register/bank": the account that receives the transfers.
class RegisterBankAccountChurchDashboardPageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant record READ record WRITE setRecord NOTIFY formChanged REQUIRED)
    // "Conta Corrente" or "Conta Poupança".
    Q_PROPERTY(QString accountType MEMBER m_accountType NOTIFY formChanged)
    // Three digits, set only from the bank list's answer.
    Q_PROPERTY(QString bank READ bank NOTIFY formChanged)
    // The chosen bank's name; empty when typed by hand or none chosen.
    Q_PROPERTY(QString bankName READ bankName NOTIFY formChanged)
    Q_PROPERTY(QString agency READ agency NOTIFY formChanged)
    Q_PROPERTY(QString account READ account NOTIFY formChanged)
    Q_PROPERTY(QString digit READ digit NOTIFY formChanged)
    Q_PROPERTY(QVariant errors READ errors NOTIFY formChanged)
    // "É necessário que esteja vinculada ao documento ...".
    Q_PROPERTY(QString documentNotice READ documentNotice CONSTANT)
    Q_PROPERTY(QStringList accountTypes READ accountTypes CONSTANT)
public:
    using PageController::PageController;
    QVariant record() const { return QVariant::fromValue(m_record); }
    void setRecord(const QVariant& record);
    QString bank() const { return m_bank; }
    QString bankName() const { return m_bankName; }
    QString agency() const { return m_agency; }
    QString account() const { return m_account; }
    QString digit() const { return m_digit; }
    QVariantMap errors() const { return m_errors; }
    static QString documentNotice();
    static QStringList accountTypes();

    // "agency" (4 digits), "account" (13) or "digit" (2): only digits are kept; the field's error goes.
    Q_INVOKABLE void edit(const QString& field, const QString& text);
    // Opens the bank list and keeps its answer.
    Q_INVOKABLE void chooseBank();
    // The bank list's answer: {"number", "name"?}.
    void takeBank(const QVariant& answer);
    Q_INVOKABLE bool isValid();
    // "Revisar": checks, then pushes the review.
    Q_INVOKABLE void onPressed();
    RegisterPaymentChurch result() const;

signals:
    void formChanged();

private:
    RegisterPaymentChurch m_record;
    QString m_accountType = QStringLiteral("Conta Corrente");
    QString m_bank, m_bankName, m_agency, m_account, m_digit;
    QVariantMap m_errors;
};

}  // namespace velmar::payment_wizard
