/*
 * Collects the fields of a new event, checks them and sends them to the events service. Each
 * setter changes m_form and emits formChanged, the one signal behind all the bindings. Picked
 * times stay in the form as text and are parsed again, in local time, for the checks and for the
 * request. firstProblem() reports the first check that fails, and submit() builds the request from
 * the same form without checking again, so the checks have to run first.
 */
#include "dashboard/features/event/event_new_dashboard_page_controller.h"

#include "dashboard/features/event/current_church.h"
#include "dashboard/features/event/event_dates.h"

#include "core/features/apis/api.h"
#include "core/features/apis/event_api.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/utils/valid.h"

#include <QTimeZone>

#include <stdexcept>

namespace velmar::event {

namespace detail_event_new {
// Both tests exclude the opposite type, so "hibrid" passes each of them and needs an address as
// well as a URL.
bool inPerson(const NewEventForm& f) { return f.eventType != QStringLiteral("online"); }
bool online(const NewEventForm& f) { return f.eventType != QStringLiteral("inPerson"); }
}  // namespace detail_event_new

QDateTime readPickedDateTime(const QString& text) {
    QDateTime at = QDateTime::fromString(text, QLatin1String(kPickedPattern));
    // Keeps the clock reading and ties it to the system zone: 19:30 picked stays 19:30 here.
    // Unreadable text is returned invalid for the caller to test.
    if (at.isValid()) at.setTimeZone(QTimeZone::systemTimeZone());
    return at;
}

QString toServiceDateTime(const QString& pickedText) { return serviceDateTime(readPickedDateTime(pickedText)); }

std::optional<NewEventProblem> checkNewEvent(const NewEventForm& f) {
    using detail_event_new::inPerson;
    using detail_event_new::online;
    if (!Valid::title(f.title))
        return NewEventProblem{QStringLiteral("Título inválido. Deve ter entre 3 e 100 caracteres."), QStringLiteral("title")};
    if (!Valid::content(f.description))
        return NewEventProblem{QStringLiteral("Descrição inválida. Deve ter no mínimo 6 caracteres."),
                               QStringLiteral("description")};
    if (f.startText.isEmpty() || f.endText.isEmpty())
        return NewEventProblem{QStringLiteral("Por favor, selecione a data e hora de início e término do evento."), {}};
    if (inPerson(f) && !f.address)
        return NewEventProblem{QStringLiteral("Por favor, selecione um endereço para o evento presencial."), {}};
    // Tested before the format, so that a missing URL and a malformed one get different messages.
    if (online(f) && f.eventUrl.isEmpty())
        return NewEventProblem{QStringLiteral("Por favor, informe a URL do evento online."), {}};
    if (online(f) && !Valid::isValidUrl(f.eventUrl))
        return NewEventProblem{QStringLiteral("URL do evento inválida. Verifique se a URL é válida."), QStringLiteral("eventUrl")};
    const QDateTime start = readPickedDateTime(f.startText);
    const QDateTime end = readPickedDateTime(f.endText);
    // A text that cannot be parsed ends here too, with the same message as an end before the
    // start.
    if (!start.isValid() || !end.isValid() || end < start)
        return NewEventProblem{QStringLiteral("A data e hora de término deve ser posterior à data e hora de início."), {}};
    return std::nullopt;
}

EventNewDashboardPageController::EventNewDashboardPageController(QObject* parent) : RecordFormPage(parent) {}

void EventNewDashboardPageController::set(QString& field, const QString& value) {
    // An unchanged value emits nothing, which keeps two-way bindings from echoing.
    if (field == value) return;
    field = value;
    emit formChanged();
}

void EventNewDashboardPageController::setEventType(const QString& type) {
    // An unknown type is dropped without a signal. Stored, it would count as both in person and
    // online, since those tests work by exclusion.
    if (type != QStringLiteral("inPerson") && type != QStringLiteral("online") && type != QStringLiteral("hibrid")) return;
    set(m_form.eventType, type);
}

QString EventNewDashboardPageController::addressText() const {
    return m_form.address ? m_form.address->toBasic() : QStringLiteral("Selecione um endereço para continuar");
}

void EventNewDashboardPageController::pick(const QString& which, const QDate& day, int hour, int minute) {
    const QDateTime at = pickedDateTime(day, hour, minute);
    if (!at.isValid()) return;
    const QString text = pickedText(at);
    if (which == QStringLiteral("start")) set(m_form.startText, text);
    else if (which == QStringLiteral("end")) set(m_form.endText, text);
}

void EventNewDashboardPageController::chooseAddress(const QVariant& address) {
    // Needs exactly an Address; a variant that could merely be converted to one is ignored.
    if (address.metaType() != QMetaType::fromType<Address>()) return;
    m_form.address = address.value<Address>();
    emit formChanged();
}

std::optional<presenter::RecordFormPage::Problem> EventNewDashboardPageController::firstProblem() const {
    // The two structs order their members differently: the field comes first here, the message
    // first in NewEventProblem.
    if (const auto problem = checkNewEvent(m_form)) return Problem{problem->field, problem->message};
    return std::nullopt;
}

QCoro::Task<QVariant> EventNewDashboardPageController::submit() const {
    // No co_await here, so the form is read at the call itself. An unset address or an empty URL
    // is sent as no value.
    return presenter::storedRecord(Api::events().insert(
        {.address = m_form.address ? std::optional<Json>(m_form.address->toMap()) : std::nullopt,
         .church = currentChurchId(),
         .cover = m_form.cover,
         .description = m_form.description,
         .endDate = toServiceDateTime(m_form.endText),
         .eventType = m_form.eventType,
         .onlineEventUrl = m_form.eventUrl.isEmpty() ? std::nullopt : std::optional<QString>(m_form.eventUrl),
         .startDate = toServiceDateTime(m_form.startText),
         .title = m_form.title}));
}

QCoro::Task<bool> EventNewDashboardPageController::removeRecord() const {
    // Throws at the call, not on awaiting; removable() is false for this page.
    throw std::logic_error("a new event has nothing to delete");
}

}  // namespace velmar::event

#include "moc_event_new_dashboard_page_controller.cpp"
