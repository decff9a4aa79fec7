#pragma once

#include <QDate>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace velmar::presenter {

// The phone field's logic: the country, the number laid out while it is typed (the house masks
// for Brazil, the country's own layout elsewhere, at most 15 characters) and the number in
// international form for the body.
class PhoneFieldState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Two-letter region of the country chosen; "BR" at first.
    Q_PROPERTY(QString region READ region WRITE setRegion NOTIFY changed)
    // The field's text as shown.
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY changed)
    // "+5511987654321" while the number is valid for the region; "" otherwise.
    Q_PROPERTY(QString international READ international NOTIFY changed)
    Q_PROPERTY(bool valid READ valid NOTIFY changed)
    Q_PROPERTY(bool empty READ empty NOTIFY changed)
    // The chosen country as {code, name, callingCode, flag}.
    Q_PROPERTY(QVariantMap country READ country NOTIFY changed)
    // The chosen country's dialling code, without "+".
    Q_PROPERTY(QString callingCode READ callingCode NOTIFY changed)
    // Longest text the field takes, layout included.
    Q_PROPERTY(int maxLength READ maxLength CONSTANT)
public:
    static constexpr int kMaxLength = 15;
    static int maxLength() { return kMaxLength; }

    explicit PhoneFieldState(QObject* parent = nullptr) : QObject(parent) {}

    QString region() const { return m_region; }
    void setRegion(const QString& region);
    QString text() const { return m_text; }
    void setText(const QString& text);
    QString international() const { return m_international; }
    bool valid() const { return !m_international.isEmpty(); }
    bool empty() const { return m_text.trimmed().isEmpty(); }
    QVariantMap country() const;
    QString callingCode() const { return country().value(QStringLiteral("callingCode")).toString(); }

    // {text, cursor, refused} for the field's edit filter.
    Q_INVOKABLE QVariantMap edit(const QString& previous, const QString& typed, int cursor) const;
    // Starts from a stored phone; one that cannot be read leaves Brazil without a number.
    Q_INVOKABLE void setPhone(const QString& stored);
    // Countries whose name (accents ignored), code or calling code matches; all for "".
    Q_INVOKABLE QVariantList searchCountries(const QString& query) const;

    // The digits laid out for a region as the field shows them.
    static QString layout(const QString& region, const QString& digits);

signals:
    void changed();

private:
    void judge();

    QString m_region = QStringLiteral("BR");
    QString m_text;
    QString m_international;
};

// The date field's logic: "dd/MM/yyyy" typed with the slashes put in, read day first; a day
// that does not exist (31/02) is no date at all, never the next month.
class DateFieldState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY changed)
    // The day typed; invalid until the text is a whole, existing day within the bounds.
    Q_PROPERTY(QDate date READ date NOTIFY changed)
    // Empty, or an existing day within the bounds: what a form accepts.
    Q_PROPERTY(bool acceptable READ acceptable NOTIFY changed)
    // Bounds the picker keeps to and the text is held to; invalid for none.
    Q_PROPERTY(QDate minimumDate MEMBER m_min WRITE setMinimumDate NOTIFY changed)
    Q_PROPERTY(QDate maximumDate MEMBER m_max WRITE setMaximumDate NOTIFY changed)
public:
    explicit DateFieldState(QObject* parent = nullptr) : QObject(parent) {}

    QString text() const { return m_text; }
    void setText(const QString& text);
    QDate date() const { return m_date; }
    bool acceptable() const { return m_text.isEmpty() || m_date.isValid(); }
    void setMinimumDate(const QDate& d);
    void setMaximumDate(const QDate& d);

    Q_INVOKABLE QVariantMap edit(const QString& previous, const QString& typed, int cursor) const;
    // The text for a day chosen in the picker.
    Q_INVOKABLE void pick(const QDate& date);

signals:
    void changed();

private:
    void judge();

    QString m_text;
    QDate m_date;
    QDate m_min;
    QDate m_max;
};

}  // namespace velmar::presenter
