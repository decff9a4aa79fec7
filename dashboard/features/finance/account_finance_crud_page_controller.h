#pragma once

#include "core/features/apis/finance_api.h"
#include "core/shared/presenter/state/page_controller.h"
#include "dashboard/features/finance/finance_form_page.h"

#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace velmar::finance {

// What the account form holds when it is saved.
struct AccountForm {
    QString name, description;
    std::optional<QString> resource;
    QString color = QStringLiteral("#673AB7");
};

// The ten colours offered, in their order ("#673AB7" first).
const QStringList& accountColors();
// The form of a stored account: a colour that is no colour reads as the first one.
AccountForm accountFormOf(const AccountFinanceEntity& account);
// The first check the save fails as {title, message}; none when it may be sent.
std::optional<std::pair<QString, QString>> accountProblem(const AccountForm& form);
FinanceApi::NewAccount newAccountOf(const AccountForm& form, const QString& church);
// An edit sends the values the record holds for what the form leaves alone.
FinanceApi::AccountChanges accountChangesOf(const AccountForm& form, const AccountFinanceEntity& stored);

// "Nova conta" / "Editar conta": it closes with the saved AccountFinanceEntity, or nothing.
class AccountFinanceCrudPageController : public FinanceFormPage {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY formChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY formChanged)
    // A logo address or an icon name; "" before one is chosen.
    Q_PROPERTY(QString resource READ resource NOTIFY formChanged)
    // The resource is a logo image (no colour row then).
    Q_PROPERTY(bool resourceIsLogo READ resourceIsLogo NOTIFY formChanged)
    // The icon the avatar draws: the resource, or the default icon before one is chosen.
    Q_PROPERTY(QString iconName READ iconName NOTIFY formChanged)
    // "#RRGGBB", upper case.
    Q_PROPERTY(QString color READ color WRITE setColor NOTIFY formChanged)
    Q_PROPERTY(QStringList colors READ colors CONSTANT)

public:
    explicit AccountFinanceCrudPageController(QObject* parent = nullptr);

    QString name() const { return m_form.name; }
    void setName(const QString& text);
    QString description() const { return m_form.description; }
    void setDescription(const QString& text);
    QString resource() const { return m_form.resource.value_or(QString()); }
    bool resourceIsLogo() const;
    QString iconName() const;
    QString color() const { return m_form.color; }
    void setColor(const QString& hex);
    QStringList colors() const { return accountColors(); }
    const AccountForm& form() const { return m_form; }

    // Fills the form from the record (an AccountFinanceEntity); anything else opens a new one.
    Q_INVOKABLE void initState();
    // The icon picker closed with this (a BankResourceEntity); anything else changes nothing.
    Q_INVOKABLE void chooseResource(const QVariant& resource);

protected:
    bool load(const QVariant& record) override;
    void clear() override { m_stored.reset(); }
    TitledProblem titledProblem() const override { return accountProblem(m_form); }
    QCoro::Task<QVariant> submit() const override;
    QString savedToast(bool editing) const override;

private:
    std::optional<AccountFinanceEntity> m_stored;
    AccountForm m_form;
};

// "Selecione um ícone": the service's bank logos and the three generic icons.
class SelectResourceScreenState : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // "bank" (at start) or "icons".
    Q_PROPERTY(QString segment READ segment WRITE setSegment NOTIFY changed)
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    // The chosen segment's tiles as [{logo, name, isLogo}].
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY changed)

public:
    explicit SelectResourceScreenState(QObject* parent = nullptr);
    QString segment() const { return m_segment; }
    void setSegment(const QString& segment);
    bool loaded() const { return m_banks.has_value(); }
    QVariantList tiles() const;

    Q_INVOKABLE void initState();
    // The tile's resource as the record the form takes.
    Q_INVOKABLE QVariant resourceAt(int index) const;

signals:
    void changed();
    // A failed load: the picker closes with no result once its dialog is closed.
    void closeRequested();

private:
    QList<BankResourceEntity> shownResources() const;

    QString m_segment = QStringLiteral("bank");
    std::optional<QList<BankResourceEntity>> m_banks;
};

}  // namespace velmar::finance
