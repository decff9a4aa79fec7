#pragma once

#include "core/_app/auth/register/register_step_controller.h"

namespace velmar::auth {

// Step 1: full name and phone; each visit starts a new registration.
class RegisterBasicPageController : public RegisterStepController {
    Q_OBJECT
    QML_ELEMENT
    // The e-mail the e-mail check handed to the wizard (the route's record).
    Q_PROPERTY(QString email MEMBER m_email NOTIFY emailChanged)
    // The name, words capitalised as typed.
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    // The number as typed, or in international form as the phone entry reports it.
    Q_PROPERTY(QString phone READ phone WRITE setPhone NOTIFY phoneChanged)
    // The phone entry's country (ISO 3166 code); "BR" at start.
    Q_PROPERTY(QString region READ region WRITE setRegion NOTIFY phoneChanged)
    // The typed number is valid for the region.
    Q_PROPERTY(bool phoneValid READ phoneValid NOTIFY phoneChanged)
    Q_PROPERTY(QString nameError MEMBER m_nameError NOTIFY errorsChanged)
    Q_PROPERTY(QString phoneError MEMBER m_phoneError NOTIFY errorsChanged)

public:
    explicit RegisterBasicPageController(QObject* parent = nullptr);
    ~RegisterBasicPageController() override;

    // Split at each single blank, each piece's first character upper case, the rest lower case.
    static QString capitalizeWords(const QString& text);

    QString name() const { return m_name; }
    void setName(const QString& text);
    QString phone() const { return m_phone; }
    void setPhone(const QString& text);
    QString region() const { return m_region; }
    void setRegion(const QString& region);
    bool phoneValid() const { return m_phoneValid; }

    // The phone entry's report of every change: its country, the number in international form
    // ("" while not valid) and whether it is valid there. Each report clears the phone's error.
    Q_INVOKABLE void reportPhone(const QString& region, const QString& international, bool valid);
    Q_INVOKABLE void initState();
    Q_INVOKABLE void next();

signals:
    void emailChanged();
    void nameChanged();
    void phoneChanged();
    void errorsChanged();

private:
    void judgePhone();
    void clearPhoneError();
    QString m_email;
    QString m_name;
    QString m_phone;
    QString m_region = QStringLiteral("BR");
    bool m_phoneValid = false;
    QString m_nameError;
    QString m_phoneError;
};

}  // namespace velmar::auth
