#pragma once

#include "core/features/address/domain/entities/address.h"
#include "core/shared/presenter/state/record_form_page.h"

#include <QDate>
#include <QDateTime>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velmar::event {

// The first check a new event fails: its message and the field that takes the focus ("" for none).
struct NewEventProblem {
    QString message;
    QString field;  // "title", "description", "eventUrl" or ""
};

// What the form holds when "Criar evento" is pressed.
struct NewEventForm {
    QString title, description, eventUrl, cover, startText, endText;
    QString eventType = QStringLiteral("inPerson");  // "inPerson", "online", "hibrid"
    std::optional<Address> address;
};

// The checks in their order; none when the event may be sent.
std::optional<NewEventProblem> checkNewEvent(const NewEventForm& form);
// "dd/MM/yyyy HH:mm" as written by the pickers, read as local time; invalid when it is not one.
QDateTime readPickedDateTime(const QString& text);
// The service's form of a picked local time: UTC, "yyyy-MM-dd HH:mm:ss.zzzZ".
QString toServiceDateTime(const QString& pickedText);

// The creation page of an event: title, description, when, where (in person, online or both)
// and an optional cover; it closes with the created Event.
class EventNewDashboardPageController : public presenter::RecordFormPage {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY formChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY formChanged)
    Q_PROPERTY(QString eventUrl READ eventUrl WRITE setEventUrl NOTIFY formChanged)
    // The cover's address; "" without one.
    Q_PROPERTY(QString cover READ cover WRITE setCover NOTIFY formChanged)
    // "dd/MM/yyyy HH:mm" once picked, "" before.
    Q_PROPERTY(QString startText READ startText NOTIFY formChanged)
    Q_PROPERTY(QString endText READ endText NOTIFY formChanged)
    // "inPerson" (the start), "online" or "hibrid": always exactly one.
    Q_PROPERTY(QString eventType READ eventType WRITE setEventType NOTIFY formChanged)
    // The address card's line: the address's basic form, or the prompt to choose one.
    Q_PROPERTY(QString addressText READ addressText NOTIFY formChanged)
    Q_PROPERTY(bool showsAddress READ showsAddress NOTIFY formChanged)
    Q_PROPERTY(bool showsEventUrl READ showsEventUrl NOTIFY formChanged)
    // The pickers offer today up to 365 days ahead.
    Q_PROPERTY(QDate firstDate READ firstDate CONSTANT)
    Q_PROPERTY(QDate lastDate READ lastDate CONSTANT)

public:
    explicit EventNewDashboardPageController(QObject* parent = nullptr);

    QString title() const { return m_form.title; }
    void setTitle(const QString& v) { set(m_form.title, v); }
    QString description() const { return m_form.description; }
    void setDescription(const QString& v) { set(m_form.description, v); }
    QString eventUrl() const { return m_form.eventUrl; }
    void setEventUrl(const QString& v) { set(m_form.eventUrl, v); }
    QString cover() const { return m_form.cover; }
    void setCover(const QString& v) { set(m_form.cover, v); }
    QString startText() const { return m_form.startText; }
    QString endText() const { return m_form.endText; }
    QString eventType() const { return m_form.eventType; }
    void setEventType(const QString& type);
    QString addressText() const;
    bool showsAddress() const { return m_form.eventType != QStringLiteral("online"); }
    bool showsEventUrl() const { return m_form.eventType != QStringLiteral("inPerson"); }
    QDate firstDate() const { return QDate::currentDate(); }
    QDate lastDate() const { return QDate::currentDate().addDays(365); }
    const NewEventForm& form() const { return m_form; }

    // What the pickers chose, for the start ("start") or the end ("end").
    Q_INVOKABLE void pick(const QString& which, const QDate& day, int hour, int minute);
    // The address sheet closed with this (an Address); anything else changes nothing.
    Q_INVOKABLE void chooseAddress(const QVariant& address);
    // "Criar evento": the checks, then the request; the page closes with the created event.
    Q_INVOKABLE void create() { save(); }

    std::optional<Problem> firstProblem() const override;

protected:
    // Only new events: the page opens with no record.
    bool load(const QVariant&) override { return false; }
    QCoro::Task<QVariant> submit() const override;
    bool removable() const override { return false; }
    QCoro::Task<bool> removeRecord() const override;
    QString savedToast(bool) const override { return QStringLiteral("Evento criado com sucesso"); }

private:
    void set(QString& field, const QString& value);

    NewEventForm m_form;
};

}  // namespace velmar::event
