#include "dashboard/features/donation/crud_donation_page_controller.h"

#include "core/features/apis/api.h"
#include "core/features/apis/donation_api.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/stores/church_sm_store.h"
#include "core/shared/configs/globals.h"

namespace velmar::dashboard {

namespace detail_crud_donation {
const QStringList kShownMethods{QStringLiteral("creditCard"), QStringLiteral("pix"), QStringLiteral("boleto")};
}  // namespace detail_crud_donation

void CrudDonationPageController::setRecord(const QVariant& value) {
    if (value.metaType() != QMetaType::fromType<Donation>()) return;
    const Donation d = value.value<Donation>();
    m_opened = d;
    m_title = d.title;
    m_description = d.description;
    m_cover = d.cover.value_or(QString());
    m_creditCard = d.paymentMethods.contains(QStringLiteral("creditCard"));
    m_pix = d.paymentMethods.contains(QStringLiteral("pix"));
    m_boleto = d.paymentMethods.contains(QStringLiteral("boleto"));
    m_publish = d.visibility;
    emit modeChanged();
    emit formChanged();
}

std::optional<QString> CrudDonationPageController::validationError() const {
    if (m_title.size() < 4) return QStringLiteral("O título deve ter no mínimo 4 caracteres.");
    if (m_description.size() < 6) return QStringLiteral("A descrição deve ter no mínimo 6 caracteres.");
    if (m_publish && !m_creditCard && !m_pix && !m_boleto)
        return QStringLiteral("A doação só pode ser visível se tiver alguma forma de pagamento.");
    return std::nullopt;
}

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

bool CrudDonationPageController::validateInputs() {
    const std::optional<QString> problem = validationError();
    if (!problem) return true;
    presenter::ErrorSink::instance()->showError(*problem, presenter::ErrorSink::DialogOptions{.title = QStringLiteral("Erro de Validação")});
    return false;
}

void CrudDonationPageController::setCoverUrl(const QVariant& url) {
    m_cover = url.isValid() && !url.isNull() ? url.toString() : QString();
    emit formChanged();
}

void CrudDonationPageController::save() {
    const QStringList methods = paymentMethods();
    if (!validateInputs()) return;
    const presenter::RequestGuard guard = beginRequest();
    const std::optional<Donation> opened = m_opened;
    const QString title = m_title, description = m_description, cover = m_cover;
    const bool publish = m_publish;
    run(
        [guard, opened, title, description, cover, publish, methods]() -> QCoro::Task<void> {
            Donation stored;
            if (opened) {
                auto updating = Api::donations().update(opened->copyWith(
                    {.title = title, .description = description,
                     .cover = cover.isEmpty() ? std::optional<QString>() : std::optional<QString>(cover),
                     .paymentMethods = methods, .visibility = publish}));
                stored = co_await std::move(updating);
            } else {
                auto inserting = Api::donations().insert(ChurchSMStore::instance()->currentId(), cover, description, methods, title, publish);
                stored = co_await std::move(inserting);
            }
            presenter::UiFeedback::instance()->showToast(opened ? QStringLiteral("Doação atualizada com sucesso")
                                                                : QStringLiteral("Doação criada com sucesso"));
            if (!guard.alive()) co_return;
            navigatorKey()->popWithResult(QVariant::fromValue(stored));
        },
        RunOptions{.overlay = true});
}

void CrudDonationPageController::remove() {
    if (!m_opened || !m_opened->id) return;
    const QString id = *m_opened->id;
    const presenter::RequestGuard guard = beginRequest();
    presenter::ErrorSink::DialogOptions dialog;
    dialog.closesPage = true;  // the list keeps the option; the form has nothing left to do
    dialog.owner = this;
    run(
        [guard, id]() -> QCoro::Task<void> {
            auto removing = Api::donations().remove(id);
            co_await std::move(removing);
            if (!guard.alive()) co_return;
            navigatorKey()->popWithResult(true);
        },
        RunOptions{.overlay = true, .dialog = dialog});
}

}  // namespace velmar::dashboard

#include "moc_crud_donation_page_controller.cpp"
