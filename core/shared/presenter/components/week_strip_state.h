#pragma once

#include <QDate>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace velmar::presenter {

// One week of days beside a date picker: the shown week moves by whole weeks inside the range;
// a tap on a selectable day picks it.
class WeekStripState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The picked day; setting it shows its week.
    Q_PROPERTY(QDate selectedDate READ selectedDate WRITE setSelectedDate NOTIFY changed)
    Q_PROPERTY(QDate minimumDate MEMBER m_min NOTIFY changed)
    Q_PROPERTY(QDate maximumDate MEMBER m_max NOTIFY changed)
    // [{iso, day, weekDay ("Dom".."Sáb"), selected, today, weekend, selectable}], Sunday first.
    Q_PROPERTY(QVariantList days READ days NOTIFY changed)
    // "dezembro de 2026" for the shown week's first selectable day ("" when none is).
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY changed)
    Q_PROPERTY(bool canGoForward READ canGoForward NOTIFY changed)
public:
    explicit WeekStripState(QObject* parent = nullptr);

    QDate selectedDate() const { return m_selected; }
    void setSelectedDate(const QDate& date);
    QVariantList days() const;
    QString title() const;
    bool canGoBack() const;
    bool canGoForward() const;

    Q_INVOKABLE void previous();
    Q_INVOKABLE void next();
    // A day by its "yyyy-MM-dd" key (dates cross to QML as text, so no time zone moves them):
    // true, and `picked`, when it is selectable.
    Q_INVOKABLE bool choose(const QString& isoDay);

signals:
    void changed();
    void picked(const QString& isoDay);

private:
    QDate m_selected;
    QDate m_shown;  // any day of the shown week
    QDate m_min{1900, 1, 1};
    QDate m_max{2100, 12, 31};
};

}  // namespace velmar::presenter
