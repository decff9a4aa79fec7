/*
 * Backs the page that shows one person's link to the church and edits part of it. load() copies
 * the record into m_link and into the edit fields, with dates as dd/MM/yyyy; the cards, contact
 * actions and update lines read m_link, while the form works on the edit fields. accepts() checks
 * those fields through firstProblem(), and submit() sends what edited() builds from m_link plus
 * the fields. Fields and m_link must therefore come from the same load(), or one person's values
 * would be saved on another's link. The column helpers use no state.
 */
#include "dashboard/features/people/people_detail_page_controller.h"

#include "dashboard/features/people/people_list_state.h"
#include "dashboard/features/people/people_record_sheet.h"
#include "dashboard/features/people/people_rows.h"

#include "core/features/apis/api.h"
#include "core/features/apis/people_api.h"
#include "core/shared/domain/failure.h"
#include "core/shared/presenter/components/date_rules.h"
#include "core/shared/presenter/state/error_sink.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/stores/church_sm_store.h"
#include "core/shared/utils/external_links.h"
#include "core/shared/utils/qz_format.h"
#include "core/shared/utils/valid.h"
#include "embedding/method_channel.h"
#include "plugins/plugin_names.h"
#include "core/shared/configs/globals.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QUrl>

#include <algorithm>
#include <stdexcept>

namespace velmar::people {

namespace detail_people_detail_page {
const QString kNotGiven = QStringLiteral("Não Informado");

// A missing date gives an empty string, which the form reads as not filled in and the cards pass
// on to shown().
QString day(const std::optional<QString>& text) {
    return text ? QzFormat::convertDate(*text, QStringLiteral("dd/MM/yyyy")) : QString();
}

QString shown(const QString& value) { return Valid::text(value) ? value : kNotGiven; }

// The copy argument is the word that copy() understands for this row, and stays empty for rows
// that offer no copying. Titles go through fromUtf8 because some hold accented letters, which
// fromLatin1 would garble.
QVariantMap row(const char* icon, const char* title, const QString& value, const char* copy = "") {
    return {{QStringLiteral("icon"), QString::fromLatin1(icon)},
            {QStringLiteral("title"), QString::fromUtf8(title)},
            {QStringLiteral("value"), shown(value)},
            {QStringLiteral("copy"), QString::fromLatin1(copy)}};
}

QVariantMap card(const char* title, const QVariantList& rows) {
    return {{QStringLiteral("title"), QString::fromUtf8(title)}, {QStringLiteral("rows"), rows}};
}

// A key's label, or the key itself when the table has none.
QString labelOr(const char* section, const std::optional<QString>& key) {
    if (!key) return {};
    return optionLabel(QString::fromLatin1(section), *key).value_or(*key);
}

void showValidation(const QString& message) {
    presenter::ErrorSink::instance()->showError(message, {.title = QStringLiteral("Verifique todas as informações")});
}
}  // namespace detail_people_detail_page


PeopleDetailPageController::PeopleDetailPageController(QObject* parent) : RecordFormPage(parent) {}

void PeopleDetailPageController::setRecord(const QVariant& record) {
    if (!record.isValid()) load(record);  // no record empties the page as well
    RecordFormPage::setRecord(record);
    initLoading();
    emit recordChanged();  // again, now that the page shows it
}

bool PeopleDetailPageController::load(const QVariant& record) {
    using namespace detail_people_detail_page;
    m_link = linkOf(record);
    const People& p = m_link;
    m_photo = p.photo.value_or(p.user.avatar.value_or(QString()));
    m_registrationNumber = p.registrationNumber ? QString::number(*p.registrationNumber) : QString();
    m_note = p.note.value_or(QString());
    m_memberSince = day(p.memberSince);
    m_receptionDate = day(p.receptionDate);
    m_acceptedJesus = day(p.acceptedJesus);
    m_shutdownDate = day(p.shutdownDate);
    m_tags = p.tags.value_or(QStringList());
    m_tagEntry.clear();
    m_admissionType = p.admissionType.value_or(QString());
    m_role = p.role;
    return record.metaType() == QMetaType::fromType<People>();
}

QString PeopleDetailPageController::noteError() const {
    if (m_note.isEmpty() || Valid::content(m_note)) return {};
    return QStringLiteral("Observação inválida. Deve ter no mínimo 6 caracteres.");
}

QString PeopleDetailPageController::churchUpdatedLine() const {
    return QStringLiteral("Dados eclesiásticos atualizado em ") +
           QzFormat::convertDate(m_link.updatedAt, QStringLiteral("dd/MM/yyyy"));
}

QString PeopleDetailPageController::personalUpdatedLine() const {
    return QStringLiteral("Dados pessoais atualizado em ") +
           QzFormat::convertDate(m_link.user.updatedAt, QStringLiteral("dd/MM/yyyy"));
}

QVariantList PeopleDetailPageController::infoCards() const {
    using namespace detail_people_detail_page;
    // Reads the stored link, not the edit fields, so what is being typed does not show on the
    // cards.
    const People& p = m_link;
    const User& u = p.user;
    // A marital-status key without a label counts as no value.
    const QString marital =
        u.maritalStatus ? optionLabel(QStringLiteral("selectedMaritalStatuses"), *u.maritalStatus).value_or(QString()) : QString();
    return {
        card("Vínculo na igreja",
             {row("calendarOutline", "Cadastrado dia", day(p.createdAt)),
              row("personOutline", "Perfil na igreja", roleLabel(p.role)),
              row("starOutline", "Membro desde", day(p.memberSince)),
              row("checkmarkCircleOutline", "Status na plataforma", statusLabel(p.status))}),
        card("Dados pessoais",
             {row("personOutline", "Nome completo", u.name, "name"),
              row("giftOutline", "Data de nascimento", day(u.birthday), "birthday"),
              row("peopleOutline", "Sexo", labelOr("selectedGenders", u.gender)),
              row("fileTextOutline", "Número de documento",
                  QzFormat::document(u.documentNumber ? QVariant(*u.documentNumber) : QVariant()))}),
        card("Informações de contato",
             {row("emailOutline", "E-mail", u.email.value_or(QString()), "email"),
              row("phoneOutline", "Telefone", u.phone.value_or(QString()), "phone")}),
        card("Dados complementares",
             {row("bookOpenOutline", "Escolaridade", labelOr("selectedSchoolings", u.schooling)),
              row("briefcaseOutline", "Profissão", u.occupation.value_or(QString())),
              row("heartOutline", "Estado civil", marital),
              row("dropletOutline", "Tipo sanguíneo", u.bloodType.value_or(QString()))}),
    };
}

QVariantList PeopleDetailPageController::admissionOptions() { return optionsOf(QStringLiteral("selectedAdmissionTypes")); }

QVariantList PeopleDetailPageController::roleOptions() {
    QVariantList out;
    for (const char* key : {"admin", "member", "visitor", "attendee"})
        out << QVariantMap{{QStringLiteral("value"), QString::fromLatin1(key)},
                           {QStringLiteral("label"), roleLabel(QString::fromLatin1(key))}};
    return out;
}

// Takes today as an argument, so several dates can be judged against the same day. Returns the
// message of the first check that fails: unreadable, later than today, too old. Today itself
// passes; the day exactly kOldestDays back does not, while the day after it does.
std::optional<QString> PeopleDetailPageController::dateProblem(const QString& typed, const QDate& today) {
    const std::optional<QDate> date = presenter::dates::parseTyped(typed);
    if (!date) return QStringLiteral("Data inválida.");
    if (*date > today) return QStringLiteral("A data não pode ser no futuro.");
    // The typed day starts at midnight, before the present moment's time of day on that day.
    if (*date <= today.addDays(-kOldestDays)) return QStringLiteral("A data não pode ser superior a 100 anos atrás.");
    return std::nullopt;
}

// Each limit belongs to the narrower layout: 450 gives one column, 451 two, 800 two, 1250 three
// and 1251 four.
int PeopleDetailPageController::columnsFor(double width) {
    if (width <= 450) return 1;
    if (width <= 800) return 2;
    if (width <= 1250) return 3;
    return 4;
}

// Returns a column number for each card, in card order, by putting each card into the column that
// is shortest so far. Heights 100, 50, 60, 40 in two columns give 0, 1, 1, 0, with the columns
// ending at 140 and 110.
QVariantList PeopleDetailPageController::masonry(const QVariantList& heights, int columns) {
    // At least one column, since min_element() on an empty list would return end(), which must not
    // be written through.
    QList<double> filled(std::max(1, columns), 0.0);
    QVariantList placed;
    for (const QVariant& h : heights) {
        // On a tie the first minimum is taken, so equal columns fill from column 0 onwards.
        const auto shortest = std::min_element(filled.begin(), filled.end());
        placed << int(shortest - filled.begin());
        *shortest += h.toDouble();
    }
    return placed;
}

std::optional<presenter::RecordFormPage::Problem> PeopleDetailPageController::firstProblem() const {
    // Read once, so a check running over midnight cannot judge two dates by different days.
    const QDate today = QDate::currentDate();
    const std::pair<const char*, const QString*> dates[] = {{"receptionDate", &m_receptionDate},
                                                            {"acceptedJesus", &m_acceptedJesus},
                                                            {"memberSince", &m_memberSince},
                                                            {"shutdownDate", &m_shutdownDate}};
    for (const auto& [field, typed] : dates) {
        // Dates are optional; an empty one is skipped instead of failing to parse.
        if (typed->isEmpty()) continue;
        if (const auto problem = dateProblem(*typed, today)) return Problem{QString::fromLatin1(field), *problem};
    }
    if (!noteError().isEmpty()) return Problem{QStringLiteral("note"), noteError()};
    return std::nullopt;
}

bool PeopleDetailPageController::accepts() {
    using namespace detail_people_detail_page;
    const std::optional<Problem> problem = firstProblem();
    if (!problem) return true;
    // A note problem gets only the general message here; its own text is available from
    // noteError().
    if (problem->field != u"note") showValidation(problem->message);
    // Opened over the date's own reason, so it is read first.
    showValidation(QStringLiteral("Preencha os campos corretamente."));
    return false;
}

People PeopleDetailPageController::edited() const {
    std::optional<qint64> number;
    // A blank number stays nullopt. Anything else must convert whole: " 42 " becomes 42, while
    // "12a" or a value outside the qint64 range throws Failure, so the save stops instead of
    // losing the number.
    if (Valid::text(m_registrationNumber)) {
        bool converted = false;
        number = m_registrationNumber.trimmed().toLongLong(&converted);
        if (!converted) throw Failure(QStringLiteral("Número de registro inválido: ") + m_registrationNumber);
    }
    People::Changes c;
    c.registrationNumber = number;
    // Note and dates are set even when empty, so clearing one goes into the changes as an empty
    // text.
    c.note = m_note;
    c.receptionDate = m_receptionDate;
    c.acceptedJesus = m_acceptedJesus;
    c.memberSince = m_memberSince;
    c.shutdownDate = m_shutdownDate;
    c.tags = m_tags;
    // Admission type and role differ: empty means nothing chosen, and the change is left unset.
    if (!m_admissionType.isEmpty()) c.admissionType = m_admissionType;
    if (!m_role.isEmpty()) c.role = m_role;
    c.photo = m_photo;
    return m_link.copyWith(c);
}

QCoro::Task<QVariant> PeopleDetailPageController::submit() const {
    // Read before the wait: an unreadable member number fails the save here.
    const User person = m_link.user;
    // edited() runs before the first suspension and person is a copy, so a record loaded during
    // the wait changes neither the request nor the person put into the result.
    auto saving = Api::people().update(edited());
    const People stored = co_await std::move(saving);
    // The reply may carry the person as a bare id.
    co_return QVariant::fromValue(stored.copyWith({.user = person}));
}

QCoro::Task<bool> PeopleDetailPageController::removeRecord() const {
    // Never awaited: removable() is false, so remove() does nothing.
    throw std::logic_error("the person page has no delete");
    // Not reached, but the keyword makes this function a coroutine: the exception is then stored
    // in the task and not raised at the call itself.
    co_return false;
}

void PeopleDetailPageController::addTag() {
    if (m_tagEntry.isEmpty()) return;
    m_tags << m_tagEntry;
    m_tagEntry.clear();
    emit formChanged();
}

void PeopleDetailPageController::removeTag(const QString& tag) {
    // Takes out the first match only, and emits nothing when there is none.
    if (m_tags.removeOne(tag)) emit formChanged();
}

void PeopleDetailPageController::copy(const QString& what) {
    using namespace detail_people_detail_page;
    const User& u = m_link.user;
    // Copies the plain value, not the "Não Informado" a card may show; the birthday is copied in
    // its displayed format. The words compared below are those infoCards() gives its rows, and an
    // unknown one leaves the clipboard alone.
    QString text;
    QString toast;
    if (what == u"name") {
        text = u.name;
        toast = QStringLiteral("Nome completo copiado");
    } else if (what == u"birthday") {
        text = day(u.birthday);
        toast = QStringLiteral("Data de nascimento copiada");
    } else if (what == u"email") {
        text = u.email.value_or(QString());
        toast = QStringLiteral("E-mail copiado");
    } else if (what == u"phone") {
        text = u.phone.value_or(QString());
        toast = QStringLiteral("Telefone copiado");
    } else {
        return;
    }
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(text);
    presenter::UiFeedback::instance()->showToast(toast);
}

QString PeopleDetailPageController::chatLink() const {
    const auto church = ChurchSMStore::instance()->current();
    const QString text = QStringLiteral("Olá, ") + m_link.user.name + QStringLiteral(". Somos da ") +
                         (church ? church->name : QString()) + QStringLiteral(".");
    return links::whatsapp(m_link.user.phone.value_or(QString()), text);
}

void PeopleDetailPageController::openOutside(const QString& url) { openOutsideQuietly(this, url); }

void PeopleDetailPageController::sendEmail() {
    const QString email = m_link.user.email.value_or(QString()).trimmed();
    if (email.isEmpty()) return;
    // Characters with a meaning in a link, such as ? and &, are escaped so they stay part of the
    // address, while @ and + are kept: "a&b" becomes "a%26b".
    openOutside(QStringLiteral("mailto:") + QString::fromLatin1(QUrl::toPercentEncoding(email, "@+")));
}

void PeopleDetailPageController::call() {
    const QString phone = m_link.user.phone.value_or(QString()).trimmed();
    if (phone.isEmpty()) return;
    openOutside(QStringLiteral("tel:") + QString::fromLatin1(QUrl::toPercentEncoding(phone, "+")));
}

void PeopleDetailPageController::openChat() { openOutside(chatLink()); }

void PeopleDetailPageController::openAddresses() {
    // Hands over record() and not edited(), so edits still in the form do not travel to the
    // address page.
    navigatorKey()->push(detailsRoute(m_link.id) + QStringLiteral("/address"), record());
}

void PeopleDetailPageController::openMembershipCard() {
    navigatorKey()->push(detailsRoute(m_link.id) + QStringLiteral("/carteirinhas"), record());
}

}  // namespace velmar::people

#include "moc_people_detail_page_controller.cpp"
