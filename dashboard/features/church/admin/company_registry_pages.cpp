/*
 * Fetches a church's company record and certificate link, and turns registry and payment data into
 * the Portuguese text that two pages show. In both pages callApi goes through loadCompany, which
 * takes the current church's id from ChurchSMStore, asks Api::cnpj and hands the company to a
 * callback that stores it and signals. The registry getters read that stored copy. Payment and
 * account texts come from the store's current church instead, so they do not wait for the request.
 */
#include "dashboard/features/church/admin/company_registry_pages.h"

#include "core/features/apis/api.h"
#include "core/features/apis/cnpj_api.h"
#include "core/features/module/presenter/module_actions.h"
#include "core/features/payment/domain/rules/recipient_status_labels.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/stores/church_sm_store.h"
#include "core/shared/utils/qz_format.h"
#include "core/shared/utils/v_file.h"
#include "core/shared/utils/valid.h"

#include <QClipboard>
#include <QGuiApplication>

#include <stdexcept>
#include <utility>

namespace velmar::church {

namespace detail_company_registry {

template <typename Coded>
QString codeAndDescription(const Coded& coded) {
    return QString::number(coded.id) + QStringLiteral(" - ") + coded.description;
}

// A missing list and an empty one both give empty text, so companyCardRows can test the result
// like any other value.
template <typename T, typename F>
QString joinEach(const std::optional<QList<T>>& list, const QString& separator, F text) {
    QStringList parts;
    if (list)
        for (const T& item : *list) parts.append(text(item));
    return parts.join(separator);
}

const QString kCnpjDocumentType = QStringLiteral("cnpj");

}  // namespace detail_company_registry

QString companyAddressText(const AddressCompanyEntity& address) {
    // Each part comes with the separator before it; a missing part takes its separator along.
    const std::pair<const char*, QString> parts[] = {{"", address.street},
                                                     {", ", address.number.value_or(QString())},
                                                     {" - ", address.district.value_or(QString())},
                                                     {", ", address.city},
                                                     {" - ", address.state}};
    QString text;
    for (const auto& [separator, part] : parts) {
        if (part.trimmed().isEmpty()) continue;
        // The first part shown drops its separator, whichever part it is. Street "Rua A", no
        // number, district "Centro", city "Recife" and state "PE" give "Rua A - Centro, Recife -
        // PE"; without the street the text starts at "Centro".
        if (!text.isEmpty()) text += QString::fromUtf8(separator);
        text += part;
    }
    return text;
}

QVariantList companyCardRows(const CompanyEntity& c) {
    using namespace detail_company_registry;
    // The order here is the order on the card. Missing optional text fields become empty strings,
    // which leaves the filtering to the loop below.
    const std::pair<QString, QString> rows[] = {
        {QStringLiteral("CNPJ"), QzFormat::cnpj(c.documentNumber)},
        {QStringLiteral("Nome Empresarial"), c.corporateName},
        {QStringLiteral("Nome Fantasia"), c.fantasyName.value_or(QString())},
        {QStringLiteral("Natureza Jurídica"), codeAndDescription(c.legalNature)},
        {QStringLiteral("Abertura"), QzFormat::convertDate(c.openingDate.value_or(QString()), QStringLiteral("dd/MM/yyyy"))},
        {QStringLiteral("Porte"), c.companySize ? c.companySize->description : QString()},
        {QStringLiteral("Capital Social"), QzFormat::toRealCurrency(c.equity ? QVariant(*c.equity) : QVariant())},
        {QStringLiteral("Situação Cadastral"), c.registrationStatus ? c.registrationStatus->description : QString()},
        {QStringLiteral("E-mail"), joinEach(c.emails, QStringLiteral(", "), [](const EmailEntity& e) { return e.address; })},
        {QStringLiteral("Telefone"), joinEach(c.phones, QStringLiteral(", "),
                                              [](const PhoneEntity& p) { return QzFormat::partnerPhoneNumber(p.area + p.number); })},
        {QStringLiteral("CEP"), c.zipCode ? QzFormat::cepNumber(*c.zipCode) : QString()},
        {QStringLiteral("Endereço"), c.address ? companyAddressText(*c.address) : QString()},
        {QStringLiteral("Principal"), codeAndDescription(c.mainCNAE)},
        {QStringLiteral("Secundárias"), joinEach(c.secondaryCNAEs, QStringLiteral(";\n\n"),
                                                 [](const CNAECompanyEntity& e) { return codeAndDescription(e); })},
    };
    QVariantList out;
    for (const auto& [label, value] : rows) {
        // Dropped rows leave no gap, so an index counts only the rows kept; copyRow works with
        // that index.
        if (!Valid::text(value)) continue;
        // The economic activities stand in their own section of the card.
        const bool activity = label == u"Principal" || label == u"Secundárias";
        out.append(QVariantMap{{QStringLiteral("label"), label},
                               {QStringLiteral("value"), value},
                               {QStringLiteral("section"), activity ? QStringLiteral("cnae") : QStringLiteral("general")}});
    }
    return out;
}

QString paymentStatusLabel(const QString& status) {
    static const QHash<QString, QString> labels{
        {QStringLiteral("pending"), QStringLiteral("Pendente")},
        {QStringLiteral("partially_denied"), QStringLiteral("Travado para movimentações")},
        {QStringLiteral("approved"), QStringLiteral("Aprovado")},
        {QStringLiteral("denied"), QStringLiteral("Negado")},
    };
    // Empty and unlisted codes end here too, and paymentStatus relies on that when no church is
    // open. The match is exact, case included.
    return labels.value(status, QStringLiteral("Status Desconhecido"));
}

QString updatedAtText(const QString& date) {
    return QStringLiteral("Atualizado em ") + QzFormat::convertDate(date, QStringLiteral("dd/MM/yyyy - HH:mm"));
}

QString CnpjCertificateController::churchId() {
    return ChurchSMStore::instance()->currentId();
}

void CnpjCertificateController::viewPdf() {
    // Read before the coroutine is started, so the request keeps the church open at the time of
    // the call even if the store changes meanwhile.
    const QString id = churchId();
    run([this, id](presenter::RequestGuard guard) -> QCoro::Task<void> {
        if (id.isEmpty()) throw std::runtime_error("Nenhuma igreja aberta.");
        auto asking = Api::cnpj().certificate(id);
        const QString link = co_await guard(std::move(asking));
        emit certificateReady(link);
    }, RunOptions{.overlay = true, .lane = 1});
}

void CnpjCertificateController::shareDocument(const QString& link) {
    run([link]() -> QCoro::Task<void> {
        // Works on the link it is given, so sharing does not ask for the certificate again.
        auto sharing = VFile::share(link);
        co_await std::move(sharing);
    }, RunOptions{.presentation = Presentation::Silent, .setsBusy = false});
}

void CnpjCertificateController::openDocument(const QString& link) {
    run([link]() -> QCoro::Task<void> {
        auto opening = modules::openLink(link);
        co_await std::move(opening);
    }, RunOptions{.presentation = Presentation::Silent, .setsBusy = false});
}

// Calls `apply` only once the company has arrived. An empty church id or a failed request throws
// before that point, so the caller's stored data stays as it was.
void CnpjCertificateController::loadCompany(std::function<void(CompanyEntity)> apply) {
    const QString id = churchId();
    run([id, apply = std::move(apply)](presenter::RequestGuard guard) -> QCoro::Task<void> {
        if (id.isEmpty()) throw std::runtime_error("Nenhuma igreja aberta.");
        auto finding = Api::cnpj().find(id);
        CompanyEntity company = co_await guard(std::move(finding));
        // `apply` belongs to the lambda, not to the coroutine's frame, and is used after the wait,
        // so run has to keep the lambda until the coroutine ends.
        apply(std::move(company));
    }, RunOptions{.dialog = {.closesPage = true, .owner = this}, .lane = 0});
}

QString CnpjHomePageState::updatedText() const {
    // Empty before the first load, rather than the prefix with no date behind it.
    return m_company ? updatedAtText(m_company->updatedDate) : QString();
}

void CnpjHomePageState::callApi() {
    loadCompany([this](CompanyEntity company) {
        // The rows must be built before the move below empties `company`. The signal goes last, so
        // listeners find rows and company from the same record.
        m_rows = companyCardRows(company);
        m_company = std::move(company);
        emit companyChanged();
    });
}

void CnpjHomePageState::copyRow(int index) {
    // m_rows is empty until a company has loaded, so until then any index is turned away.
    if (index < 0 || index >= m_rows.size()) return;
    const QVariantMap row = m_rows.at(index).toMap();
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(row.value("value").toString());
    presenter::UiFeedback::instance()->showToast(row.value("label").toString() + QStringLiteral(" foi copiado"));
}

CadastralSituationPageState::CadastralSituationPageState(QObject* parent) : CnpjCertificateController(parent) {
    // The church getters below read the store on each call and keep no copy, so a change of church
    // is passed on as this page's own signal to make bindings read again.
    connect(ChurchSMStore::instance(), &ChurchSMStore::currentChanged, this, &CadastralSituationPageState::changed);
}

void CadastralSituationPageState::callApi() {
    // Without a CNPJ there is nothing to look up: loading ends at once and the page is told, with
    // no request made.
    if (!hasCnpj()) {
        m_loading = false;
        emit changed();
        return;
    }
    loadCompany([this](CompanyEntity company) {
        m_company = std::move(company);
        m_loading = false;
        emit changed();
    });
}

bool CadastralSituationPageState::hasCnpj() const {
    const auto& church = ChurchSMStore::instance()->current();
    // False when no church is open, and for any type other than exactly "cnpj".
    return church && church->documentType == detail_company_registry::kCnpjDocumentType;
}

QString CadastralSituationPageState::churchUpdatedText() const {
    const auto& church = ChurchSMStore::instance()->current();
    return updatedAtText(church ? church->updatedAt : QString());
}

QString CadastralSituationPageState::paymentStatus() const {
    const auto& church = ChurchSMStore::instance()->current();
    if (!church) return paymentStatusLabel(QString());
    // KYC details win whenever they are present, even with an empty status; the church's own
    // status counts only without them. Details saying "approved" give "Aprovado" whatever
    // church->status holds.
    return paymentStatusLabel(church->kycDetails ? church->kycDetails->status : church->status.value_or(QString()));
}

QString CadastralSituationPageState::paymentReason() const {
    const auto& church = ChurchSMStore::instance()->current();
    if (!church) return payment::translateKYCStatusReason(QString());
    // Picks its source in the same order as paymentStatus, so the reason belongs to the status
    // shown.
    return payment::translateKYCStatusReason(church->kycDetails ? church->kycDetails->statusReason
                                                                : church->status.value_or(QString()));
}

QString CadastralSituationPageState::accountStatus() const {
    const auto& church = ChurchSMStore::instance()->current();
    // Reads the church's own status even when KYC details exist, so it can differ from
    // paymentStatus.
    return payment::translateRecipientStatus(church ? church->status.value_or(QString()) : QString());
}

QString CadastralSituationPageState::registryUpdatedText() const {
    return updatedAtText(m_company ? m_company->updatedDate : QString());
}

QString CadastralSituationPageState::registrySituation() const {
    // The company and its registration status can each be missing; either case gives empty text.
    return m_company && m_company->registrationStatus ? m_company->registrationStatus->description : QString();
}

QString CadastralSituationPageState::corporateName() const { return m_company ? m_company->corporateName : QString(); }

}  // namespace velmar::church

#include "moc_company_registry_pages.cpp"
