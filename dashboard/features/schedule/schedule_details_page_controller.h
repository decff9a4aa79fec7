#pragma once

#include "core/features/schedule/domain/entities/schedule.h"
#include "core/shared/presenter/state/record_form_page.h"

#include <QTime>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <optional>

namespace velmar::schedule {

// A time of day read from "HH:mm" (or "HH:mm:ss"); none when it is not hour and minute.
std::optional<QTime> parseTime(const QString& text);
// "HH:mm", zero-padded, 24-hour clock.
QString writeTime(const QTime& time);
// Whether the recurrence is complete; the message says what is missing ("" when complete).
bool isFrequencyValid(const QString& frequency, std::optional<qint64> dayOfWeek, std::optional<qint64> dayOfMonth,
                      std::optional<qint64> weekOfMonth, QString* message = nullptr);

// The recurrence editor: a new programme, or the one the navigation carried to change or
// remove. It closes with the stored Schedule after a save, true after a removal.
class ScheduleDetailsPageController : public presenter::RecordFormPage {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isNew READ isNew NOTIFY formChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY formChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY formChanged)
    Q_PROPERTY(QString location READ location WRITE setLocation NOTIFY formChanged)
    // The cover's address; "" without one.
    Q_PROPERTY(QString cover READ cover WRITE setCover NOTIFY formChanged)
    Q_PROPERTY(bool published READ published WRITE setPublished NOTIFY formChanged)
    // "daily", "weekly", "biweekly" or "monthly" (a stored other text stays until a chip is chosen).
    Q_PROPERTY(QString frequency READ frequency NOTIFY formChanged)
    // 1 Sunday ... 7 Saturday; 0 while none is chosen.
    Q_PROPERTY(int dayOfWeek READ dayOfWeek NOTIFY formChanged)
    // 1 ... 31; 0 while none is set.
    Q_PROPERTY(int dayOfMonth READ dayOfMonth NOTIFY formChanged)
    // 1 ... 4, -1 (last), -2 (second to last); 0 while none is set.
    Q_PROPERTY(int weekOfMonth READ weekOfMonth NOTIFY formChanged)
    // The weekday row (weekly, biweekly, or monthly by week).
    Q_PROPERTY(bool showsWeekdays READ showsWeekdays NOTIFY formChanged)
    Q_PROPERTY(bool showsMonthly READ showsMonthly NOTIFY formChanged)
    // "HH:mm", or "" while none is chosen.
    Q_PROPERTY(QString startText READ startText NOTIFY formChanged)
    Q_PROPERTY(QString endText READ endText NOTIFY formChanged)
    Q_PROPERTY(int startHour READ startHour NOTIFY formChanged)
    Q_PROPERTY(int startMinute READ startMinute NOTIFY formChanged)
    Q_PROPERTY(int endHour READ endHour NOTIFY formChanged)
    Q_PROPERTY(int endMinute READ endMinute NOTIFY formChanged)
    // The five messages of the last "Salvar"; "" where nothing is wrong.
    Q_PROPERTY(QString titleError READ titleError NOTIFY errorsChanged)
    Q_PROPERTY(QString descriptionError READ descriptionError NOTIFY errorsChanged)
    Q_PROPERTY(QString startError READ startError NOTIFY errorsChanged)
    Q_PROPERTY(QString endError READ endError NOTIFY errorsChanged)
    Q_PROPERTY(QString frequencyError READ frequencyError NOTIFY errorsChanged)
    // [{key, label}] of the four frequencies; fixed, so a choice does not rebuild the chips
    // (a rebuilt chip would drop the keyboard focus); the chosen one is the key equal to `frequency`.
    Q_PROPERTY(QVariantList frequencyChips READ frequencyChips CONSTANT)
    // [{label, value}] of the two dropdowns.
    Q_PROPERTY(QVariantList dayOptions READ dayOptions CONSTANT)
    Q_PROPERTY(QVariantList weekOptions READ weekOptions CONSTANT)
    Q_PROPERTY(QStringList weekdayLetters READ weekdayLetters CONSTANT)

public:
    explicit ScheduleDetailsPageController(QObject* parent = nullptr);

    bool isNew() const { return !editing(); }
    QString title() const { return m_title; }
    void setTitle(const QString& v) { set(m_title, v); }
    QString description() const { return m_description; }
    void setDescription(const QString& v) { set(m_description, v); }
    QString location() const { return m_location; }
    void setLocation(const QString& v) { set(m_location, v); }
    QString cover() const { return m_cover; }
    void setCover(const QString& v) { set(m_cover, v); }
    bool published() const { return m_visibility; }
    void setPublished(bool on);
    QString frequency() const { return m_frequency; }
    int dayOfWeek() const { return int(m_dayOfWeek.value_or(0)); }
    int dayOfMonth() const { return int(m_dayOfMonth.value_or(0)); }
    int weekOfMonth() const { return int(m_weekOfMonth.value_or(0)); }
    bool showsWeekdays() const;
    bool showsMonthly() const { return m_frequency == u"monthly"; }
    QString startText() const { return m_start ? writeTime(*m_start) : QString(); }
    QString endText() const { return m_end ? writeTime(*m_end) : QString(); }
    int startHour() const { return m_start ? m_start->hour() : QTime::currentTime().hour(); }
    int startMinute() const { return m_start ? m_start->minute() : QTime::currentTime().minute(); }
    int endHour() const { return m_end ? m_end->hour() : QTime::currentTime().hour(); }
    int endMinute() const { return m_end ? m_end->minute() : QTime::currentTime().minute(); }
    QString titleError() const { return m_titleError; }
    QString descriptionError() const { return m_descriptionError; }
    QString startError() const { return m_startError; }
    QString endError() const { return m_endError; }
    QString frequencyError() const { return m_frequencyError; }
    QVariantList frequencyChips() const;
    QVariantList dayOptions() const;
    QVariantList weekOptions() const;
    QStringList weekdayLetters() const { return {"D", "S", "T", "Q", "Q", "S", "S"}; }

    // A frequency chip (the chosen one too): it clears the three day fields.
    Q_INVOKABLE void chooseFrequency(const QString& key);
    // The weekday button at position 0 (Sunday) ... 6.
    Q_INVOKABLE void chooseWeekday(int index);
    // "Dia fixo do mês": day 1, no week and no weekday. "Semana fixa do mês": week 1, no day.
    Q_INVOKABLE void chooseFixedDay();
    Q_INVOKABLE void chooseFixedWeek();
    Q_INVOKABLE void setDayOfMonth(int day);
    Q_INVOKABLE void setWeekOfMonth(int week);
    Q_INVOKABLE void setStartTime(int hour, int minute);
    Q_INVOKABLE void setEndTime(int hour, int minute);
    // Sets the five messages; true when none is set.
    Q_INVOKABLE bool validateFields();

    // The record an update sends: what the page holds over the opened record.
    Schedule editedSchedule() const;

    // The first of the five messages in the page's order.
    std::optional<Problem> firstProblem() const override;

signals:
    void errorsChanged();
    // After a save (the stored Schedule) or a removal (true); the page pops with it.
    void closed(const QVariant& result);

protected:
    // The Schedule to change; anything else (the "new" route) starts an empty programme.
    bool load(const QVariant& record) override;
    void clear() override;
    QCoro::Task<QVariant> submit() const override;
    QCoro::Task<bool> removeRecord() const override;
    QString savedToast(bool editing) const override;
    // The messages stand under their fields: no dialog.
    bool accepts() override { return validateFields(); }
    // A refused or failed removal: the dialog, then the page closes and the list keeps the record.
    bool removable() const override { return m_opened && m_opened->id; }
    void finish(const QVariant& result, const QString& toast) override;

private:
    void set(QString& field, const QString& value);
    void clearDays();
    // Title, description, start, end and frequency messages; "" where nothing is wrong.
    std::array<QString, 5> problems() const;

    std::optional<Schedule> m_opened;
    QString m_title, m_description, m_location, m_cover;
    std::optional<QTime> m_start, m_end;
    QString m_frequency = QStringLiteral("daily");
    qint64 m_interval = 1;
    std::optional<qint64> m_dayOfWeek, m_dayOfMonth, m_weekOfMonth;
    QString m_titleError, m_descriptionError, m_startError, m_endError, m_frequencyError;
};

}  // namespace velmar::schedule
