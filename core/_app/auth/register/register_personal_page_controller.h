#pragma once

#include "core/_app/auth/register/register_step_controller.h"

#include <QDate>
#include <QDateTime>

namespace velmar::auth {

// Step 3: birth date and CPF.
class RegisterPersonalPageController : public RegisterStepController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant record READ record WRITE setRecord NOTIFY recordChanged REQUIRED)
    // "dd/MM/yyyy" as typed (the mask inserts the slashes).
    Q_PROPERTY(QString birthDate READ birthDate WRITE setBirthDate NOTIFY fieldsChanged)
    // The CPF as typed, masked "000.000.000-00".
    Q_PROPERTY(QString cpf READ cpf WRITE setCpf NOTIFY fieldsChanged)
    Q_PROPERTY(QString birthDateError MEMBER m_birthDateError NOTIFY fieldsChanged)
    Q_PROPERTY(QString cpfError MEMBER m_cpfError NOTIFY fieldsChanged)

public:
    explicit RegisterPersonalPageController(QObject* parent = nullptr);

    enum class DateCheck { Accepted, Unreadable, OutOfAgeRange };
    // A date that exists, not in the future, from 12 to 120 years before now (same day and month).
    static DateCheck checkBirthDate(const QString& text, const QDateTime& now = QDateTime::currentDateTime());
    static bool isValidDate(const QString& text, const QDateTime& now = QDateTime::currentDateTime()) {
        return checkBirthDate(text, now) == DateCheck::Accepted;
    }
    static QDate firstPickerDate() { return QDate(1920, 1, 1); }

    QString birthDate() const { return m_birthDate; }
    void setBirthDate(const QString& text);
    QString cpf() const { return m_cpf; }
    void setCpf(const QString& text);

    Q_INVOKABLE void initState();
    // Where the date picker opens: the typed date when it exists and lies in the picker's range.
    Q_INVOKABLE QDate pickerInitialDate() const;
    Q_INVOKABLE QDate pickerLastDate() const { return QDate::currentDate(); }
    Q_INVOKABLE QDate pickerFirstDate() const { return firstPickerDate(); }
    Q_INVOKABLE QString pickerInitialText() const { return pickerInitialDate().toString(QStringLiteral("dd/MM/yyyy")); }
    Q_INVOKABLE void pickDate(const QDate& date);
    // The picker's choice as "dd/MM/yyyy".
    Q_INVOKABLE void pickText(const QString& text) { pickDate(QDate::fromString(text, QStringLiteral("dd/MM/yyyy"))); }
    Q_INVOKABLE void next();
    // The system's back navigation: what the fields hold goes to the wizard state, unchecked.
    Q_INVOKABLE void leaveBackwards();

signals:
    void fieldsChanged();

private:
    RegisterParams withTyped(const RegisterParams& base) const;
    QString m_birthDate, m_cpf, m_birthDateError, m_cpfError;
};

}  // namespace velmar::auth
