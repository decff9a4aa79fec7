/*
 * Drives the form that creates or edits one ticket type. The event id and the ticket are set
 * first, then initState copies the ticket into the form; setting another ticket later does not
 * refill it. The setters and pick change the form and drop the message of the field they touch,
 * without checking the new value. handleSave runs all checks, turns the form into a TicketInput,
 * sends an insert or an update and closes the page with the result. Whether a ticket is held
 * decides between the two.
 */
#include "dashboard/features/event/ticket_detail_dashboard_page_controller.h"

#include "dashboard/features/event/current_church.h"
#include "dashboard/features/event/event_dates.h"

#include "core/features/apis/api.h"
#include "core/features/apis/ticket_api.h"
#include "core/shared/presenter/masked_input.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/utils/valid.h"
#include "core/shared/configs/globals.h"

namespace velmar::event {

namespace detail_ticket_editor {
// A whole number of at least 1, as the standard integer parse reads it.
bool isPositiveWhole(const QString& text) {
    bool ok = false;
    // toLongLong clears ok for empty text, for text that is no whole number, such as "1.5", and
    // for values beyond 64 bits, so these fail just as "0" does.
    const qint64 n = text.toLongLong(&ok);
    return ok && n >= 1;
}
// An absent number becomes empty text, not "0", which the form check would reject.
QString digitsOf(const std::optional<qint64>& n) { return n ? QString::number(*n) : QString(); }
}  // namespace detail_ticket_editor

bool TicketFormErrors::any() const {
    return !(title.isEmpty() && description.isEmpty() && price.isEmpty() && salesStart.isEmpty() &&
             salesEnd.isEmpty() && capacity.isEmpty() && limitPerCheckout.isEmpty());
}

TicketFormErrors checkTicketForm(const TicketForm& f) {
    using detail_ticket_editor::isPositiveWhole;
    TicketFormErrors e;
    if (!Valid::text(f.title, 3, 100)) e.title = QStringLiteral("Título inválido. Deve conter entre 3 e 100 caracteres.");
    if (!f.description.isEmpty() && !Valid::text(f.description, 6))
        e.description = QStringLiteral("Descrição inválida. Deve conter no mínimo 6 caracteres.");
    if (f.priceCents <= 0) e.price = QStringLiteral("Preço deve ser maior que zero.");
    if (!f.salesStart.isValid()) e.salesStart = QStringLiteral("Data de início é obrigatória.");
    // The order of the dates is compared only when both are valid, so a missing start gives its
    // own message and no second one under the end.
    if (!f.salesEnd.isValid()) e.salesEnd = QStringLiteral("Data de fim é obrigatória.");
    else if (f.salesStart.isValid() && f.salesEnd < f.salesStart)
        e.salesEnd = QStringLiteral("Data de fim deve ser posterior à data de início.");
    if (f.capacity.isEmpty()) e.capacity = QStringLiteral("Quantidade disponível é obrigatória.");
    else if (!isPositiveWhole(f.capacity)) e.capacity = QStringLiteral("Quantidade disponível deve ser um número positivo.");
    if (!f.limitPerCheckout.isEmpty() && !isPositiveWhole(f.limitPerCheckout))
        e.limitPerCheckout = QStringLiteral("Limite por compra deve ser um número positivo.");
    return e;
}

TicketDetailDashboardPageController::TicketDetailDashboardPageController(QObject* parent) : PageController(parent) {}

void TicketDetailDashboardPageController::setEventId(const QString& id) {
    if (m_eventId == id) return;
    m_eventId = id;
    emit openedChanged();
}

QVariant TicketDetailDashboardPageController::ticket() const {
    return m_ticket ? QVariant::fromValue(*m_ticket) : QVariant();
}

void TicketDetailDashboardPageController::setTicket(const QVariant& ticket) {
    // Only a QVariant holding exactly a Ticket counts; anything else, null included, empties
    // m_ticket and makes this a form for a new type.
    if (ticket.metaType() == QMetaType::fromType<Ticket>()) m_ticket = ticket.value<Ticket>();
    else m_ticket.reset();
    emit openedChanged();
}

void TicketDetailDashboardPageController::initState() {
    using detail_ticket_editor::digitsOf;
    // Starting from a blank form drops earlier input when this is called again. It also leaves a
    // new type with price 0 and invalid dates, which the checks reject until they are filled in.
    m_form = TicketForm{};
    if (m_ticket) {
        m_form.title = m_ticket->title;
        m_form.description = m_ticket->description;
        m_form.priceCents = m_ticket->amount;
        m_form.capacity = digitsOf(m_ticket->capacity);
        m_form.limitPerCheckout = digitsOf(m_ticket->limitPerCheckout);
        m_form.salesStart = readServiceDateTime(m_ticket->startDate);
        m_form.salesEnd = readServiceDateTime(m_ticket->endDate);
    }
    // Here the text is derived from the cents, while setPriceText goes the other way. The two must
    // change together, or the field would show another price than the one saved.
    m_priceText = presenter::masked::money(m_form.priceCents);
    m_errors = {};
    emit formChanged();
    emit errorsChanged();
}

void TicketDetailDashboardPageController::clearError(QString& error) {
    // `error` refers to a member of m_errors. The early return keeps errorsChanged from firing at
    // each keystroke in a field that has no message.
    if (error.isEmpty()) return;
    error.clear();
    emit errorsChanged();
}

void TicketDetailDashboardPageController::edit(QString& field, const QString& value, QString& error) {
    // `field` and `error` refer into m_form and m_errors, so both are changed in place. An
    // unchanged value returns early, which keeps the field's message and stops a two-way bound
    // input from signalling in circles.
    if (field == value) return;
    field = value;
    clearError(error);
    emit formChanged();
}

void TicketDetailDashboardPageController::setTitle(const QString& v) { edit(m_form.title, v, m_errors.title); }
void TicketDetailDashboardPageController::setDescription(const QString& v) {
    edit(m_form.description, v, m_errors.description);
}
void TicketDetailDashboardPageController::setCapacity(const QString& v) { edit(m_form.capacity, v, m_errors.capacity); }
void TicketDetailDashboardPageController::setLimitPerCheckout(const QString& v) {
    edit(m_form.limitPerCheckout, v, m_errors.limitPerCheckout);
}
void TicketDetailDashboardPageController::setPriceText(const QString& v) {
    if (m_priceText == v) return;
    m_priceText = v;
    m_form.priceCents = presenter::masked::cents(v);
    clearError(m_errors.price);
    emit formChanged();
}

QString TicketDetailDashboardPageController::salesStartText() const { return pickedText(m_form.salesStart); }
QString TicketDetailDashboardPageController::salesEndText() const { return pickedText(m_form.salesEnd); }

QVariantMap TicketDetailDashboardPageController::errors() const {
    return {{QStringLiteral("title"), m_errors.title},
            {QStringLiteral("description"), m_errors.description},
            {QStringLiteral("price"), m_errors.price},
            {QStringLiteral("salesStart"), m_errors.salesStart},
            {QStringLiteral("salesEnd"), m_errors.salesEnd},
            {QStringLiteral("capacity"), m_errors.capacity},
            {QStringLiteral("limitPerCheckout"), m_errors.limitPerCheckout}};
}

QDateTime TicketDetailDashboardPageController::pickerStart(const QString& which) const {
    // The end falls back to the start, and the start to now: with a start of 10 May 19:00 and no
    // end, the end picker opens at 10 May 19:00.
    QDateTime at = which == QStringLiteral("end") && m_form.salesEnd.isValid() ? m_form.salesEnd : m_form.salesStart;
    if (!at.isValid()) at = QDateTime::currentDateTime();
    return at.toLocalTime();
}

void TicketDetailDashboardPageController::pick(const QString& which, const QDate& day, int hour, int minute) {
    const QDateTime at = pickedDateTime(day, hour, minute);
    if (!at.isValid()) return;
    // Only the picked field's own message is cleared; the order of start and end is compared again
    // at the next validateFields.
    if (which == QStringLiteral("start")) {
        m_form.salesStart = at;
        clearError(m_errors.salesStart);
    } else if (which == QStringLiteral("end")) {
        m_form.salesEnd = at;
        clearError(m_errors.salesEnd);
    } else {
        return;
    }
    emit formChanged();
}

bool TicketDetailDashboardPageController::validateFields() {
    m_errors = checkTicketForm(m_form);
    emit errorsChanged();
    return !m_errors.any();
}

void TicketDetailDashboardPageController::handleSave() {
    if (!validateFields()) return;
    bool ok = false;
    // Once the checks have passed, the limit is either empty or a whole number from 1 up. So ok is
    // false just for empty text, which is sent as no limit.
    const qint64 limit = m_form.limitPerCheckout.toLongLong(&ok);
    const TicketInput input{.amount = m_form.priceCents,
                            .capacity = m_form.capacity.toLongLong(),
                            .description = m_form.description,
                            .endDate = serviceDateTime(m_form.salesEnd),
                            .limitPerCheckout = ok ? std::optional<qint64>(limit) : std::nullopt,
                            .startDate = serviceDateTime(m_form.salesStart),
                            .title = m_form.title};
    // These values are fixed before the request starts, so changes to the page while it runs
    // cannot alter its target or the wording of the toast.
    const std::optional<QString> editedId = m_ticket ? m_ticket->id : std::nullopt;
    const bool creating = !m_ticket;
    const QString church = currentChurchId();
    const QString eventId = m_eventId;
    run(
        [this, input, editedId, creating, church, eventId](presenter::RequestGuard guard) -> QCoro::Task<void> {
            auto saving = creating ? Api::tickets().insert(church, eventId, input)
                                   : Api::tickets().update(editedId.value_or(QString()), input);
            // The toast and the pop come after the await: if it throws, neither runs and the page
            // is not closed from here.
            const Ticket saved = co_await guard(std::move(saving));
            presenter::UiFeedback::instance()->showToast(creating ? QStringLiteral("Ingresso criado!")
                                                                  : QStringLiteral("Ingresso atualizado!"));
            navigatorKey()->popWithResult(QVariant::fromValue(saved));
        },
        RunOptions{.overlay = true, .dialog = {.title = QStringLiteral("Erro ao salvar ingresso")}});
}

}  // namespace velmar::event

#include "moc_ticket_detail_dashboard_page_controller.cpp"
