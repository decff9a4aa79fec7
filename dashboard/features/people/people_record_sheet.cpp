/*
 * Turns one person's church link and addresses into the maps, links and texts shown by the record
 * sheet, the address sheet and the membership card. The free functions format what they are given,
 * while the controllers hold the state and pass it on. The inherited m_link is read afresh by the
 * getters, so no formatted copy has to be kept in step with it. Addresses arrive through callApi,
 * which stores the list and fills the card model in the same order; a card's row number can then
 * go to addressAt, and that result to setAddress of the address sheet.
 */
#include "dashboard/features/people/people_record_sheet.h"

#include "dashboard/features/people/people_list_state.h"
#include "dashboard/features/people/people_rows.h"

#include "core/features/apis/address_api.h"
#include "core/features/apis/api.h"
#include "core/shared/configs/globals.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/utils/external_links.h"
#include "core/shared/utils/qz_format.h"
#include "core/shared/utils/valid.h"
#include "embedding/method_channel.h"
#include "plugins/plugin_names.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QUrl>

namespace velmar::people {

namespace detail_people_record_sheet {
const QString kDash = QStringLiteral("-");

// The test runs on value_or, so an absent text is checked as an empty string; the dereference
// relies on Valid::text turning an empty string down.
QString orDash(const std::optional<QString>& text) { return Valid::text(text.value_or(QString())) ? *text : kDash; }
// An absent date is passed on as an empty string, so convertDate decides what a missing day looks
// like, not kDash.
QString day(const std::optional<QString>& date) { return QzFormat::convertDate(date.value_or(QString()), QStringLiteral("dd/MM/yyyy")); }
QString dayTime(const QString& date) { return QzFormat::convertDate(date, QStringLiteral("dd/MM/yyyy - HH:mm")); }
// The label of a key in one of the option tables; "-" for none or a key outside it.
QString labelOr(const char* section, const std::optional<QString>& key) {
    if (!key) return kDash;
    // The section must be one of the keys in filterSections: "selectedGenders" with "male" gives
    // "Masculino", while a misspelt section would quietly turn each value into "-".
    return optionLabel(QString::fromLatin1(section), *key).value_or(kDash);
}
// Only the two exact lower-case keys are rewritten; another non-blank type is shown as it came.
QString documentType(const std::optional<QString>& type) {
    if (!Valid::text(type.value_or(QString()))) return kDash;
    if (*type == u"cpf") return QStringLiteral("CPF");
    if (*type == u"cnpj") return QStringLiteral("CNPJ");
    return *type;
}

// Labels are read as UTF-8 because they hold accents ("Gênero", "Função"), which fromLatin1 would
// garble.
QVariantMap row(const char* label, const QString& value) {
    return {{QStringLiteral("label"), QString::fromUtf8(label)}, {QStringLiteral("value"), value}};
}
QVariantMap section(const char* title, const QVariantList& rows) {
    return {{QStringLiteral("title"), QString::fromUtf8(title)}, {QStringLiteral("rows"), rows}};
}

void copyToClipboard(const QString& text) {
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(text);
}
}  // namespace detail_people_record_sheet

// An empty url counts as nothing to open, so callers can pass the result of mapLinkFor without
// testing it first.
void openOutsideQuietly(presenter::PageController* owner, const QString& url) {
    if (!owner || url.isEmpty()) return;
    // The url is captured by value because the coroutine may still be waiting after this function
    // has returned, when the caller's string can be gone. The silent presentation and setsBusy =
    // false keep the launch from affecting the page's own busy state.
    owner->run(
        [url]() -> QCoro::Task<void> {
            auto call = embedding::channel(QString::fromLatin1(plugins::names::kLinkOpener))
                            ->invokeMethod(QStringLiteral("launch"), QVariantMap{{QStringLiteral("url"), url}});
            co_await std::move(call);
        },
        presenter::PageController::RunOptions{.presentation = presenter::PageController::Presentation::Silent,
                                              .setsBusy = false});
}

// Personal and contact data come from p.user, while status, role and dates of membership come from
// the link itself. Apart from Tags, a section is present even when its values are missing, so the
// sheet keeps its shape from person to person.
QVariantList recordSheetSections(const People& p, bool forSharing) {
    using namespace detail_people_record_sheet;
    const User& u = p.user;
    QVariantList out;
    out << section("Informações Pessoais",
                   {row("Nome Completo", u.name), row("Apelido", orDash(u.nickname)), row("Data de Nascimento", day(u.birthday)),
                    row("Documento", QzFormat::document(u.documentNumber.value_or(QString()))),
                    row("Tipo de Documento", documentType(u.documentType)),
                    row("Estado Civil", labelOr("selectedMaritalStatuses", u.maritalStatus)),
                    row("Gênero", labelOr("selectedGenders", u.gender)), row("Tipo Sanguíneo", orDash(u.bloodType)),
                    row("Escolaridade", labelOr("selectedSchoolings", u.schooling)), row("Ocupação", orDash(u.occupation)),
                    row("Biografia", orDash(u.biography))});
    out << section("Contato", {row("Email", orDash(u.email)), row("Telefone", orDash(u.phone))});
    // The registration number is tested for presence, not for its value, so a stored 0 is shown as
    // "0" and only an absent number becomes "-".
    out << section("Vínculo com a Igreja",
                   {row("Status", statusLabel(p.status)), row("Função", roleLabel(p.role)),
                    row("Tipo de Admissão", labelOr("selectedAdmissionTypes", p.admissionType)),
                    row("Número de Registro", p.registrationNumber ? QString::number(*p.registrationNumber) : kDash),
                    row("Data de Recepção", day(p.receptionDate)), row("Aceitou Jesus", day(p.acceptedJesus)),
                    row("Membro desde", day(p.memberSince)), row("Data de Saída", day(p.shutdownDate)),
                    row("Observações", orDash(p.note))});
    // Without tags the whole section is left out instead of showing a row with a dash.
    if (p.tags && !p.tags->isEmpty()) out << section("Tags", {row("Tags", p.tags->join(QStringLiteral(", ")))});
    // The list is built in screen order, so the optional code row has to be added between the ID
    // and the two dates.
    QVariantList system{row("ID", p.id)};
    // The security code stays on screen but never leaves in a shared picture.
    if (!forSharing) system << row("Código de Aprovação", orDash(p.approvalCode));
    system << row("Data de Criação", dayTime(p.createdAt)) << row("Última Atualização", dayTime(p.updatedAt));
    out << section("Informações do Sistema", system);
    return out;
}

// The five keys are the same ones the PersonAddressesController constructor hands to setRoleKeys;
// a key added or renamed here must be changed there too.
QVariantMap addressCardRow(const Address& a) {
    return {{QStringLiteral("id"), a.id.value_or(QString())},
            {QStringLiteral("nickname"), Valid::text(a.nickname.value_or(QString())) ? *a.nickname : QString()},
            {QStringLiteral("basic"), a.toBasic()},
            {QStringLiteral("complementar"), a.complementar()},
            {QStringLiteral("postalCode"), a.postalCode}};
}

QVariantList addressDetailRows(const Address& a) {
    // This local row hides the helper of the same name and adds hasValue, which lets the page tell
    // a real value from the placeholder text without comparing strings.
    auto row = [](const char* label, const QString& value) {
        const bool has = Valid::text(value);
        return QVariantMap{{QStringLiteral("label"), QString::fromUtf8(label)},
                           {QStringLiteral("value"), has ? value : QStringLiteral("Não Informado")},
                           {QStringLiteral("hasValue"), has}};
    };
    auto opt = [](const std::optional<QString>& v) { return v.value_or(QString()); };
    return {row("Endereço formatado", a.full()),    row("CEP (Código postal)", a.postalCode), row("Rua (Logradouro)", a.road),
            row("Número", opt(a.number)),           row("Ponto de referência", opt(a.referencePoint)),
            row("Complemento", opt(a.complement)),  row("Bairro", opt(a.neighborhood)),      row("Cidade", a.city),
            row("Estado (UF)", a.state),            row("País", a.country),                  row("Latitude", opt(a.latitude)),
            row("Longitude", opt(a.longitude))};
}

// One coordinate alone does not make a point: a latitude without a longitude falls through to the
// search of the full address text.
QString mapLinkFor(const Address& a) {
    const QString lat = a.latitude.value_or(QString());
    const QString lng = a.longitude.value_or(QString());
    if (Valid::text(lat) && Valid::text(lng)) return links::mapAt(lat, lng);
    return links::mapOf(a.full());
}

// The model is a child of the controller, so Qt deletes the two together. Its role keys are set
// here, before callApi can put records into it.
PersonAddressesController::PersonAddressesController(QObject* parent)
    : PersonRecordController(parent), m_addresses(new presenter::RecordListModel(this)) {
    m_addresses->setRoleKeys({QStringLiteral("id"), QStringLiteral("nickname"), QStringLiteral("basic"),
                              QStringLiteral("complementar"), QStringLiteral("postalCode")});
}

// A row outside the list gives an invalid QVariant, which setAddress turns into an empty Address.
// The index is valid for both the model and m_list because callApi fills them in the same order.
QVariant PersonAddressesController::addressAt(int row) const {
    if (row < 0 || row >= m_list.size()) return {};
    return QVariant::fromValue(m_list[row]);
}

void PersonAddressesController::callApi() {
    // The id is copied before the request starts, so the coroutine keeps asking for this person
    // even if m_link is replaced in the meantime.
    const QString id = m_link.id;
    run(
        [this, id](presenter::RequestGuard guard) -> QCoro::Task<void> {
            auto call = Api::address().listByPeople(id);
            // If the await throws, the lines below do not run, and the list, the model and
            // m_loaded stay as they were.
            m_list = co_await guard(std::move(call));
            QVariantList rows;
            for (const Address& a : m_list) rows << addressCardRow(a);
            m_addresses->setRecords(rows);
            // Raised only after the model has its rows, so a page that reacts to loadedChanged
            // finds them in place. An empty answer also counts as loaded, which separates "no
            // addresses" from "still waiting".
            m_loaded = true;
            emit loadedChanged();
        },
        RunOptions{.dialog = {.closesPage = true, .owner = this}});
}

QString PeopleDetailsPageController::photo() const {
    return Valid::text(m_link.photo.value_or(QString())) ? *m_link.photo : QString();
}

// Trimming comes first so that a leading blank is not taken for the initial: "  ana" gives "A",
// and a name of blanks gives "".
QString PeopleDetailsPageController::initial() const {
    const QString name = m_link.user.name.trimmed();
    return name.isEmpty() ? QString() : name.left(1).toUpper();
}

// The value is copied exactly as the page passes it, with no test for text, unlike copyValue on
// the address sheet.
void PeopleDetailsPageController::copyRow(const QString& label, const QString& value) {
    detail_people_record_sheet::copyToClipboard(value);
    presenter::UiFeedback::instance()->showToast(label + QStringLiteral(" copiado para a área de transferência"), kCopiedMs);
}

void PeopleDetailsPageController::shareFailed(const QString& message) {
    presenter::UiFeedback::instance()->showToast(QStringLiteral("Ocorreu um erro: ") + message);
}

// A variant of another type, including the invalid one from addressAt, resets the sheet to a
// default Address. The signal is sent on each call without comparing, and it refreshes both
// address and rows.
void ViewInfoAddressPeopleController::setAddress(const QVariant& address) {
    m_address = address.metaType() == QMetaType::fromType<Address>() ? address.value<Address>() : Address{};
    emit addressChanged();
}

void ViewInfoAddressPeopleController::copyValue(const QString& value) {
    // A blank value returns before the clipboard is touched, so what was copied earlier is kept
    // and no toast appears.
    if (!Valid::text(value)) return;
    detail_people_record_sheet::copyToClipboard(value);
    presenter::UiFeedback::instance()->showToast(QStringLiteral("Informação copiada"));
}

// When mapLinkFor yields an empty link, openOutsideQuietly returns at once and nothing is opened.
void ViewInfoAddressPeopleController::openMap() { openOutsideQuietly(this, mapLinkFor(m_address)); }

QVariantMap MembershipPageController::card() const {
    using detail_people_record_sheet::day;
    // There may be no current church, so each field read from it below has an empty fallback; the
    // card is then still built, with a blank church name, logo and initial.
    const auto& church = churchSM()->current();
    const QString churchName = church ? church->name : QString();
    const QString logo = church ? church->logo.value_or(QString()) : QString();
    const QString photo = m_link.photo.value_or(QString());
    const QString name = m_link.user.name;
    // An absent registration number is left blank here, while the record sheet writes "-" for it.
    return {{QStringLiteral("churchName"), churchName},
            {QStringLiteral("churchLogo"), Valid::text(logo) ? logo : QString()},
            {QStringLiteral("churchInitial"), churchName.trimmed().left(1).toUpper()},
            {QStringLiteral("photo"), Valid::text(photo) ? photo : QString()},
            {QStringLiteral("initial"), name.trimmed().left(1).toUpper()},
            {QStringLiteral("role"), roleLabel(m_link.role)},
            {QStringLiteral("name"), name},
            {QStringLiteral("birthday"), day(m_link.user.birthday)},
            {QStringLiteral("document"), QzFormat::document(m_link.user.documentNumber.value_or(QString()))},
            {QStringLiteral("memberSince"), day(m_link.memberSince)},
            {QStringLiteral("registration"),
             m_link.registrationNumber ? QString::number(*m_link.registrationNumber) : QString()}};
}

// The base is joined as it stands, so linkUrl is expected to end without a slash. For the id "42"
// the added part is "/verificacao/pessoa/42".
QString MembershipPageController::verificationUrl() const {
    const auto& church = churchSM()->current();
    const QString base = church ? church->linkUrl.value_or(QString()) : QString();
    return base + QStringLiteral("/verificacao/pessoa/") + m_link.id;
}

}  // namespace velmar::people

#include "moc_people_record_sheet.cpp"
