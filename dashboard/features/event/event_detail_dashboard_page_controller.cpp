/*
 * Edits one event through a form kept apart from the opened record: load() stores the event,
 * initState() copies it into the form and starts the ticket list, and the setters change only the
 * form. Saving goes through the checks in accepts(), then submit() builds a full event from the
 * record, the form and the current church and sends it. Ticket types stay outside that path, in a
 * list that takes in what their own editor returns. The payment account state and the public link
 * are worked out on demand from the church store, whose changes are passed on as accountChanged.
 */
#include "dashboard/features/event/event_detail_dashboard_page_controller.h"

#include "dashboard/features/event/current_church.h"
#include "dashboard/features/event/event_dates.h"

#include "core/features/apis/api.h"
#include "core/features/apis/event_api.h"
#include "core/features/apis/ticket_api.h"
#include "core/shared/presenter/share_text.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/utils/qz_format.h"
#include "core/shared/utils/valid.h"
#include "core/shared/configs/globals.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QUrl>

#include <stdexcept>

namespace velmar::event {

namespace detail_event_editor {
const QString kTicketPage = QStringLiteral("qrc:/Velmar/Dashboard/Event/TicketDetailDashboardPage.qml");
const QString kSalesPage = QStringLiteral("qrc:/Velmar/Dashboard/Event/EventTicketDashboardPage.qml");

// The comparison is exact and case-sensitive, so "Online" does not match "online".
bool isOneOf(const QString& v, std::initializer_list<const char*> values) {
    for (const char* one : values)
        if (v == QLatin1String(one)) return true;
    return false;
}
// Both parts are needed: a bare domain name has no scheme and is refused, and so is a scheme
// without a host.
bool isHttpLink(const QString& text) {
    const QUrl url(text);
    return url.isValid() && (url.scheme() == u"http" || url.scheme() == u"https") && !url.host().isEmpty();
}
presenter::ErrorSink::DialogOptions understood(const QString& title) {
    return {.title = title, .closeText = QStringLiteral("Entendi")};
}
}  // namespace detail_event_editor

QString paymentAccountState(const std::optional<Church>& church) {
    // The account id is looked at before the status, so a church without one is "incomplete" even
    // when its status is "refused". With an id, every status other than "refused", or none at all,
    // counts as "ready".
    const bool hasAccount = church && church->recipientId && Valid::text(*church->recipientId);
    if (!hasAccount) return QStringLiteral("incomplete");
    return church->status == std::optional<QString>(QStringLiteral("refused")) ? QStringLiteral("refused")
                                                                               : QStringLiteral("ready");
}

EventEditorForm editorFormOf(const Event& e) {
    using detail_event_editor::isOneOf;
    EventEditorForm f;
    f.title = e.title;
    f.description = e.description;
    f.cover = e.cover;
    f.onlineEventUrl = e.onlineEventUrl.value_or(QString());
    f.externalRegistrationUrl = e.externalRegistrationUrl.value_or(QString());
    f.organizerDetail = e.organizerDetail.value_or(QString());
    // Missing minutes give an empty field, which savedEventOf() cannot read as a number and so
    // leaves out of its changes.
    f.reservationTime = e.reservationTimeInMinutes ? QString::number(*e.reservationTimeInMinutes) : QString();
    f.organizerEmail = e.organizerEmail.value_or(QString());
    f.start = readServiceDateTime(e.startDate);
    f.end = readServiceDateTime(e.endDate);
    f.publish = e.visibility;
    f.showSubscribers = e.showSubscribers;
    f.pausedEvent = e.pausedEvent;
    f.guestAssignedTickets = e.guestAssignedTickets;
    // A stored value outside the known ones falls back to a default here, and the next save sends
    // that default in its place. The registration type below works the same way.
    f.eventType = isOneOf(e.eventType, {"inPerson", "online", "hibrid"}) ? e.eventType : QStringLiteral("inPerson");
    f.registrationType =
        isOneOf(e.registrationType, {"ticket", "none", "external"}) ? e.registrationType : QStringLiteral("ticket");
    f.creditCard = e.paymentMethod.contains(QStringLiteral("creditCard"));
    f.pix = e.paymentMethod.contains(QStringLiteral("pix"));
    f.boleto = e.paymentMethod.contains(QStringLiteral("boleto"));
    f.address = e.address;
    // The form keeps the phone in international form, so a stored "5511" becomes "+5511" and a
    // stored "+5511" stays as it is.
    if (e.organizerPhone && !e.organizerPhone->isEmpty())
        f.phone = e.organizerPhone->startsWith(u'+') ? *e.organizerPhone : QStringLiteral("+") + *e.organizerPhone;
    // A stored phone counts as valid until the phone field reports otherwise, so an untouched one
    // does not block saving.
    f.phoneValid = true;
    return f;
}

// The first failing check wins, so the user sees one refusal at a time, in this order.
std::optional<std::pair<QString, QString>> checkEventEditor(const EventEditorForm& f) {
    // The organizer's e-mail is optional: an empty one passes and only a filled one is validated.
    if (!f.organizerEmail.isEmpty() && !Valid::validateEmail(f.organizerEmail))
        return std::pair{QStringLiteral("E-mail inválido"), QStringLiteral("Por favor, insira um e-mail válido para o organizador.")};
    if (Valid::text(f.phone) && !f.phoneValid)
        return std::pair{QStringLiteral("Telefone inválido"), QStringLiteral("Por favor, insira um telefone válido para o organizador.")};
    // Only ticketed events need a payment method; "none" and "external" pass with all three
    // switched off.
    if (f.registrationType == u"ticket" && !f.creditCard && !f.pix && !f.boleto)
        return std::pair{QStringLiteral("Selecione uma forma de pagamento"),
                         QStringLiteral("Para eventos do tipo ingresso, é obrigatório informar pelo menos uma forma de "
                                        "pagamento (Cartão de crédito, Pix ou Boleto).")};
    // The dates are compared only when both are set, and an end equal to the start passes.
    if (f.start.isValid() && f.end.isValid() && f.end < f.start)
        return std::pair{QStringLiteral("Verifique todas as informações"),
                         QStringLiteral("A data e hora de término deve ser posterior à data e hora de início.")};
    return std::nullopt;
}

Event savedEventOf(const Event& opened, const EventEditorForm& f, const Church& church) {
    bool isNumber = false;
    const qint64 minutes = f.reservationTime.toLongLong(&isNumber);
    // The list is rebuilt from the three switches in a fixed order, not merged with the stored
    // one.
    QStringList methods;
    if (f.creditCard) methods << QStringLiteral("creditCard");
    if (f.pix) methods << QStringLiteral("pix");
    if (f.boleto) methods << QStringLiteral("boleto");
    // The reservation time, the phone and the two dates are set only when the form holds a usable
    // value. The other fields are assigned whatever they hold, so a cleared text goes in as an
    // empty string.
    Event::Changes c;
    c.title = f.title;
    c.description = f.description;
    c.cover = f.cover;
    c.onlineEventUrl = f.onlineEventUrl;
    c.externalRegistrationUrl = f.externalRegistrationUrl;
    c.organizerDetail = f.organizerDetail;
    c.organizerEmail = f.organizerEmail;
    if (isNumber) c.reservationTimeInMinutes = minutes;
    if (!f.phone.isEmpty()) c.organizerPhone = f.phone;
    if (f.start.isValid()) c.startDate = isoDateTime(f.start);
    if (f.end.isValid()) c.endDate = isoDateTime(f.end);
    c.visibility = f.publish;
    c.showSubscribers = f.showSubscribers;
    c.pausedEvent = f.pausedEvent;
    c.guestAssignedTickets = f.guestAssignedTickets;
    c.eventType = f.eventType;
    c.registrationType = f.registrationType;
    c.church = church;
    // Status and visibility come from the same switch, so the two agree in what is sent.
    c.status = f.publish ? QStringLiteral("published") : QStringLiteral("draft");
    c.paymentMethod = methods;
    c.address = f.address;
    return opened.copyWith(c);
}

EventDetailDashboardPageController::EventDetailDashboardPageController(QObject* parent) : RecordFormPage(parent) {
    // The account state, its notice and the public link are computed from the church store, so its
    // signal has to be passed on for bound views to read them again.
    connect(ChurchSMStore::instance(), &ChurchSMStore::currentChanged, this,
            &EventDetailDashboardPageController::accountChanged);
}

void EventDetailDashboardPageController::setRecord(const QVariant& record) {
    RecordFormPage::setRecord(record);
    // Loading starts at once only for a QVariant that holds exactly an Event; load() makes the
    // same test and returns false for other types.
    if (record.metaType() == QMetaType::fromType<Event>()) initLoading();
}

bool EventDetailDashboardPageController::load(const QVariant& record) {
    if (record.metaType() != QMetaType::fromType<Event>()) return false;
    m_event = record.value<Event>();
    emit recordChanged();
    // The public link depends on the event's id but notifies through accountChanged, so a new
    // record has to emit this signal too.
    emit accountChanged();
    return true;
}

// The field is a reference into m_form. An equal value returns before the signal, which also ends
// the round trip of a two-way binding.
void EventDetailDashboardPageController::set(QString& field, const QString& value) {
    if (field == value) return;
    field = value;
    emit formChanged();
}

void EventDetailDashboardPageController::setFlag(bool& field, bool value) {
    if (field == value) return;
    field = value;
    emit formChanged();
}

// The fallback is the same as in editorFormOf(), so the form holds one of the three known types
// whatever the view passes in.
void EventDetailDashboardPageController::setEventType(const QString& v) {
    set(m_form.eventType, detail_event_editor::isOneOf(v, {"inPerson", "online", "hibrid"}) ? v : QStringLiteral("inPerson"));
}

void EventDetailDashboardPageController::setRegistrationType(const QString& v) {
    set(m_form.registrationType,
        detail_event_editor::isOneOf(v, {"ticket", "none", "external"}) ? v : QStringLiteral("ticket"));
}

QString EventDetailDashboardPageController::startText() const { return pickedText(m_form.start); }
QString EventDetailDashboardPageController::endText() const { return pickedText(m_form.end); }

QDate EventDetailDashboardPageController::endFirstDate() const {
    // Until a start is chosen, the end picker shares the start picker's lower bound of 365 days
    // back.
    return m_form.start.isValid() ? m_form.start.toLocalTime().date() : startFirstDate();
}

QString EventDetailDashboardPageController::addressText() const {
    return m_form.address ? m_form.address->toBasic() : QStringLiteral("Selecione um endereço para continuar");
}

QString EventDetailDashboardPageController::initialPhone() const {
    // The number is taken from the opened record and not from the form, so what the user types
    // does not feed back into the phone field.
    return editorFormOf(m_event).phone;
}

QString EventDetailDashboardPageController::accountState() const {
    return paymentAccountState(ChurchSMStore::instance()->current());
}

QVariantMap EventDetailDashboardPageController::accountNotice() const {
    // Every state but "refused" gets the incomplete texts. The map is therefore filled for a
    // "ready" church as well, and accountState has to decide whether the notice is shown.
    const bool refused = accountState() == u"refused";
    const QString text = refused ? QStringLiteral("A conta da igreja foi negada e não pode receber pagamentos online.")
                                 : QStringLiteral("Complete o cadastro da igreja para poder receber pagamentos online.");
    return {{QStringLiteral("title"), refused ? QStringLiteral("Conta negada") : QStringLiteral("Cadastro incompleto")},
            {QStringLiteral("text"), text},
            {QStringLiteral("financialTitle"),
             refused ? QStringLiteral("Conta Negada") : QStringLiteral("Cadastro Incompleto")},
            {QStringLiteral("financialText"),
             refused ? text
                     : QStringLiteral("Para configurar formas de pagamento, complete o cadastro da igreja com os dados fiscais.")}};
}

bool EventDetailDashboardPageController::isEventFinished() const {
    // The form's end counts here, not the stored one, so moving it to a future date allows ticket
    // changes again before the event is saved.
    return m_form.end.isValid() && m_form.end < QDateTime::currentDateTime();
}

bool EventDetailDashboardPageController::canAddTickets() const {
    for (const QString& m : m_event.paymentMethod)
        if (m == u"creditCard" || m == u"pix" || m == u"boleto") return true;
    return false;
}

QString EventDetailDashboardPageController::promotionLink() const {
    const auto& church = ChurchSMStore::instance()->current();
    if (!church || !church->linkUrl || !detail_event_editor::isHttpLink(*church->linkUrl) || !saved()) return {};
    // Trailing slashes are cut first, so that a base ending in one or more of them still gets a
    // single "/" before "events".
    QString base = *church->linkUrl;
    while (base.endsWith(u'/')) base.chop(1);
    // The id is percent-encoded so that a "/" or "?" in it stays within one path segment. The
    // saved() test above guarantees that the id is set.
    return base + QStringLiteral("/events/") + QString::fromUtf8(QUrl::toPercentEncoding(*m_event.id));
}

QVariantList EventDetailDashboardPageController::ticketCards() const {
    QVariantList cards;
    for (const Ticket& t : m_tickets) {
        // Missing counts show as 0: a type with capacity 50 and no sold count reads "0/50".
        cards.append(QVariantMap{
            {QStringLiteral("title"), t.title},
            {QStringLiteral("capacityText"),
             QStringLiteral("%1/%2").arg(t.sold.value_or(0)).arg(t.capacity.value_or(0))},
            {QStringLiteral("priceText"), QzFormat::toRealCurrency(QVariant::fromValue(t.amount), false, true)},
            {QStringLiteral("untilText"),
             QStringLiteral("Até ") + QzFormat::convertDate(t.endDate, QStringLiteral("dd/MM/yyyy - HH:mm"))}});
    }
    return cards;
}

void EventDetailDashboardPageController::initState() {
    // This overwrites everything in the form, so it has to run after load() has stored the event
    // and before the user starts editing.
    m_form = editorFormOf(m_event);
    emit formChanged();
    fetchTickets();
}

void EventDetailDashboardPageController::fetchTickets() {
    m_loadingTickets = true;
    emit ticketsChanged();
    // The church and event ids are read now and captured by value, so the request stays with them
    // even if another church is opened while it runs.
    const QString church = currentChurchId();
    const QString eventId = m_event.id.value_or(QString());
    run(
        [this, church, eventId](presenter::RequestGuard guard) -> QCoro::Task<void> {
            // The catch lets the lines after it run when the request fails; without it the loading
            // flag would stay set and the tab would go on loading.
            try {
                auto loading = Api::tickets().listByEventDashboard(church, eventId);
                const auto page = co_await guard(std::move(loading));
                m_tickets = page.items;
            } catch (const std::exception&) {
                // The list stays as it was; the tab shows its empty text.
            }
            m_loadingTickets = false;
            emit ticketsChanged();
        },
        RunOptions{.presentation = Presentation::Silent, .setsBusy = false, .lane = 1});
}

QDateTime EventDetailDashboardPageController::pickerStart(const QString& which) const {
    // The picker opens at the end if that was asked for and is set, otherwise at the start,
    // otherwise at the present moment. An unset end therefore opens at the start.
    QDateTime at = m_form.start;
    if (which == u"end" && m_form.end.isValid()) at = m_form.end;
    if (!at.isValid()) at = QDateTime::currentDateTime();
    return at.toLocalTime();
}

void EventDetailDashboardPageController::pick(const QString& which, const QDate& day, int hour, int minute) {
    const QDateTime at = pickedDateTime(day, hour, minute);
    // An out-of-range pick ends here, and an unknown field name ends below; neither changes the
    // form nor emits a signal.
    if (!at.isValid()) return;
    if (which == u"start") m_form.start = at;
    else if (which == u"end") m_form.end = at;
    else return;
    emit formChanged();
}

void EventDetailDashboardPageController::chooseAddress(const QVariant& address) {
    if (address.metaType() != QMetaType::fromType<Address>()) return;
    m_form.address = address.value<Address>();
    emit formChanged();
}

void EventDetailDashboardPageController::reportPhone(const QString& international, bool valid, const QString& typed,
                                                     const QString& callingCode) {
    // While the number is invalid, only the digits typed are kept: "(11) 98" with calling code
    // "55" is held as "+551198".
    QString digits;
    for (const QChar c : typed)
        if (c.isDigit()) digits.append(c);
    // The phone is assigned without a signal of its own because no property exposes it; the view
    // only needs to hear when its validity changes.
    m_form.phone = valid ? international : QStringLiteral("+") + callingCode + digits;
    setFlag(m_form.phoneValid, valid);
}

void EventDetailDashboardPageController::addTicket() {
    using detail_event_editor::understood;
    // A finished event returns without a message. Each obstacle below has its own text, and the
    // first one met ends the call.
    if (isEventFinished()) return;
    const QString state = accountState();
    auto* errors = presenter::ErrorSink::instance();
    if (state == u"refused") {
        errors->showError(QStringLiteral("Para adicionar ingressos, a conta da igreja precisa estar ativa. Entre em contato com o suporte."),
                          understood(QStringLiteral("Conta negada")));
        return;
    }
    if (state == u"incomplete") {
        errors->showError(QStringLiteral("Para adicionar ingressos, complete o cadastro da igreja com os dados fiscais."),
                          understood(QStringLiteral("Cadastro incompleto")));
        return;
    }
    // This reads the stored event, so switching a payment method on in the form is not enough.
    // That is why the message asks the user to save afterwards.
    if (!canAddTickets()) {
        errors->showError(QStringLiteral("Para adicionar ingressos, você deve configurar pelo menos uma forma de pagamento no "
                                         "evento. Vá para a aba \"Financeiro\" e selecione as formas de pagamento desejadas, "
                                         "depois salve o evento."),
                          understood(QStringLiteral("Formas de pagamento necessárias")));
        return;
    }
    // The ticket editor is handed the event's id, so an event that has none yet cannot go on.
    if (!saved()) {
        presenter::UiFeedback::instance()->showToast(QStringLiteral("Salve o evento primeiro para adicionar ingressos."));
        return;
    }
    editTicket(std::nullopt);
}

void EventDetailDashboardPageController::openTicket(int index) {
    // The index comes from the view and has to be checked here, because editTicket() reads the
    // list at it without a test of its own.
    if (isEventFinished() || index < 0 || index >= m_tickets.size()) return;
    editTicket(index);
}

void EventDetailDashboardPageController::editTicket(std::optional<int> index) {
    QVariantMap properties{{QStringLiteral("eventId"), m_event.id.value_or(QString())},
                           {QStringLiteral("ticket"), index ? QVariant::fromValue(m_tickets.at(*index)) : QVariant()}};
    // The id is noted before the page opens, since the index may stand for another card by the
    // time it closes.
    const std::optional<QString> editedId = index ? m_tickets.at(*index).id : std::nullopt;
    run(
        [this, properties, index, editedId](presenter::RequestGuard guard) -> QCoro::Task<void> {
            auto editing = navigatorKey()->pushPageForResult(QUrl(detail_event_editor::kTicketPage), properties);
            const QVariant result = co_await guard(std::move(editing));
            // A result that is not a Ticket, such as an empty one, leaves the list as it was.
            if (result.metaType() != QMetaType::fromType<Ticket>()) co_return;
            const Ticket saved = result.value<Ticket>();
            // The card is found again by id: the list may have been reloaded meanwhile.
            qsizetype at = -1;
            // Only an edit looks for its card; a new ticket type leaves the position at -1 and is
            // appended below.
            if (index) {
                for (qsizetype i = 0; i < m_tickets.size(); ++i)
                    if (m_tickets.at(i).id == editedId) at = i;
                if (at < 0 && *index < m_tickets.size()) at = *index;
            }
            if (at >= 0) m_tickets[at] = saved;
            else m_tickets.append(saved);
            emit ticketsChanged();
        },
        RunOptions{.presentation = Presentation::Silent, .setsBusy = false});
}

void EventDetailDashboardPageController::resolveAccount() {
    const auto& church = ChurchSMStore::instance()->current();
    // This is the account test of paymentAccountState(), so only a church in the "incomplete"
    // state goes on to the tax details.
    if (church && church->recipientId && Valid::text(*church->recipientId)) {
        presenter::UiFeedback::instance()->showToast(QStringLiteral("Entre em contato com o suporte para resolver esta situação."),
                                                     4000);
        return;
    }
    const QString location = QStringLiteral("/igreja/%1/financial/tax-details").arg(currentChurchId());
    run([location]() -> QCoro::Task<void> { co_await navigatorKey()->pushForResult(location); },
        RunOptions{.setsBusy = false});
}

void EventDetailDashboardPageController::openTicketDashboard() {
    // The sales page receives the stored event, so edits not yet saved in the form do not reach
    // it.
    const QVariantMap properties{{QStringLiteral("event"), QVariant::fromValue(m_event)}};
    run(
        [properties]() -> QCoro::Task<void> {
            co_await navigatorKey()->pushPageForResult(QUrl(detail_event_editor::kSalesPage), properties);
        },
        RunOptions{.setsBusy = false});
}

void EventDetailDashboardPageController::shareEvent() {
    const QString link = promotionLink();
    if (link.isEmpty()) return;
    // The two-argument arg() fills both markers in one pass, so a title that itself contains "%2"
    // is not mistaken for a marker.
    const QString text = QStringLiteral("Confira este evento incrível: %1! Saiba mais e participe: %2").arg(m_event.title, link);
    const QString subject = QStringLiteral("Convite para: ") + m_event.title;
    run([text, subject] { return presenter::shareText(text, subject); },
        RunOptions{.presentation = Presentation::Toast, .setsBusy = false});
}

void EventDetailDashboardPageController::copyLink() {
    const QString link = promotionLink();
    // The link is empty for an unsaved event or a church without a usable public address; nothing
    // is copied then.
    if (link.isEmpty()) return;
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(link);
    presenter::UiFeedback::instance()->showToast(QStringLiteral("Link copiado!"));
}

std::optional<presenter::RecordFormPage::Problem> EventDetailDashboardPageController::firstProblem() const {
    // The checks are those of accepts(), so the problem reported here and the refusal of a save
    // agree; only the dialog's title is left out.
    if (const auto refusal = checkEventEditor(m_form)) return Problem{QString(), refusal->second};
    return std::nullopt;
}

bool EventDetailDashboardPageController::accepts() {
    if (const auto refusal = checkEventEditor(m_form)) {
        presenter::ErrorSink::instance()->showError(refusal->second,
                                                    presenter::ErrorSink::DialogOptions{.title = refusal->first});
        return false;
    }
    // submit() dereferences the current church without a test, so this check has to pass before it
    // runs.
    if (!ChurchSMStore::instance()->current()) {
        presenter::ErrorSink::instance()->showError(
            QStringLiteral("Nenhuma igreja está aberta. Abra a igreja do evento e tente novamente."), saveFailureDialog());
        return false;
    }
    return true;
}

namespace detail_event_editor {
// The event and the address are taken by value and so live in the coroutine itself; the request
// does not read the controller's form while it waits.
QCoro::Task<QVariant> updating(Event toSend, std::optional<Address> address) {
    auto call = Api::events().update(toSend);
    Event stored = co_await std::move(call);
    // The form's address is put back on the returned event, so the result carries it whatever the
    // reply held. Without one in the form, the reply stays as it came.
    if (address) stored = stored.copyWith({.address = address});
    co_return QVariant::fromValue(stored);
}
}  // namespace detail_event_editor

// This is a plain function that returns a task: the event is built from the form at the call, so
// later edits do not change what is sent.
QCoro::Task<QVariant> EventDetailDashboardPageController::submit() const {
    // accepts() made sure a church is open.
    return detail_event_editor::updating(savedEventOf(m_event, m_form, *ChurchSMStore::instance()->current()), m_form.address);
}

// removable() returns false for this page. The body holds no co_await or co_return, so the
// exception leaves at the call itself and not when the task is awaited.
QCoro::Task<bool> EventDetailDashboardPageController::removeRecord() const {
    throw std::logic_error("events are not deleted from their editor");
}

}  // namespace velmar::event

#include "moc_event_detail_dashboard_page_controller.cpp"
