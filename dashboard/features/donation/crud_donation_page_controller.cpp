/*
 * Fills the donation option form from a stored option, checks what was typed and sends it to the
 * service. `load` copies the Donation into the form fields and keeps the original in `m_opened`.
 * Its presence makes `submit` update rather than insert, and lets `paymentMethods` carry over
 * methods the form has no switch for. Both `firstProblem` and `accepts` go through
 * `validationError`, so the form and the dialog apply the same checks.
 */
#include "dashboard/features/donation/crud_donation_page_controller.h"

#include "core/features/apis/api.h"
#include "core/features/apis/donation_api.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/stores/church_sm_store.h"

namespace velmar::dashboard {

namespace detail_crud_donation {
// The codes that have a switch. A code listed here without one would be lost when an option is
// edited, because `paymentMethods` carries over only codes outside this list.
const QStringList kShownMethods{QStringLiteral("creditCard"), QStringLiteral("pix"), QStringLiteral("boleto")};
}  // namespace detail_crud_donation

bool CrudDonationPageController::load(const QVariant& value) {
    // The type must match exactly. Anything else, an invalid QVariant included, returns before a
    // field is touched, so the form keeps its defaults and `m_opened` stays empty.
    if (value.metaType() != QMetaType::fromType<Donation>()) return false;
    const Donation d = value.value<Donation>();
    m_opened = d;
    m_title = d.title;
    m_description = d.description;
    m_cover = d.cover.value_or(QString());
    m_creditCard = d.paymentMethods.contains(QStringLiteral("creditCard"));
    m_pix = d.paymentMethods.contains(QStringLiteral("pix"));
    m_boleto = d.paymentMethods.contains(QStringLiteral("boleto"));
    m_visibility = d.visibility;
    return true;
}

// Checks run in this order and stop at the first failure. Lengths count UTF-16 units without
// trimming: "abc" fails as a title, "abcd" passes.
std::optional<QString> CrudDonationPageController::validationError() const {
    if (m_title.size() < 4) return QStringLiteral("O título deve ter no mínimo 4 caracteres.");
    if (m_description.size() < 6) return QStringLiteral("A descrição deve ter no mínimo 6 caracteres.");
    if (m_visibility && !m_creditCard && !m_pix && !m_boleto)
        return QStringLiteral("A doação só pode ser visível se tiver alguma forma de pagamento.");
    return std::nullopt;
}

// An option opened with "pix" and "cash", then switched from pix to boleto, gives "boleto",
// "cash": pix has a switch and follows it, cash has none and is kept.
QStringList CrudDonationPageController::paymentMethods() const {
    QStringList out;
    if (m_creditCard) out << QStringLiteral("creditCard");
    if (m_pix) out << QStringLiteral("pix");
    if (m_boleto) out << QStringLiteral("boleto");
    // A method of the option's that the form does not offer is the service's: it stays.
    if (m_opened)
        for (const QString& m : m_opened->paymentMethods)
            if (!detail_crud_donation::kShownMethods.contains(m) && !out.contains(m)) out << m;
    return out;
}

std::optional<presenter::RecordFormPage::Problem> CrudDonationPageController::firstProblem() const {
    if (const std::optional<QString> problem = validationError()) return Problem{QString(), *problem};
    return std::nullopt;
}

bool CrudDonationPageController::accepts() {
    const std::optional<QString> problem = validationError();
    if (!problem) return true;
    presenter::ErrorSink::instance()->showError(*problem, presenter::ErrorSink::DialogOptions{.title = QStringLiteral("Erro de Validação")});
    return false;
}

void CrudDonationPageController::setCoverUrl(const QVariant& url) {
    // Invalid and null values both clear the cover to "", the form's single mark for no cover.
    m_cover = url.isValid() && !url.isNull() ? url.toString() : QString();
    emit formChanged();
}

// An update starts from the opened option through `copyWith` and sends an empty cover as nullopt.
// An insert has no record to start from, so it takes the current church's id and passes the cover
// as it stands, "" included.
QCoro::Task<QVariant> CrudDonationPageController::submit() const {
    const QStringList methods = paymentMethods();
    if (m_opened)
        return presenter::storedRecord(Api::donations().update(m_opened->copyWith(
            {.title = m_title, .description = m_description,
             .cover = m_cover.isEmpty() ? std::optional<QString>() : std::optional<QString>(m_cover),
             .paymentMethods = methods, .visibility = m_visibility})));
    return presenter::storedRecord(
        Api::donations().insert(ChurchSMStore::instance()->currentId(), m_cover, m_description, methods, m_title, m_visibility));
}

// The list keeps a refused option; the form has nothing left to do and closes.
QCoro::Task<bool> CrudDonationPageController::removeRecord() const { return Api::donations().remove(*m_opened->id); }

QString CrudDonationPageController::savedToast(bool editing) const {
    return editing ? QStringLiteral("Doação atualizada com sucesso") : QStringLiteral("Doação criada com sucesso");
}

}  // namespace velmar::dashboard

#include "moc_crud_donation_page_controller.cpp"
