/*
 * Shows the gathered registration as labelled lines and creates the church from it on
 * confirmation. The line lists read the route record as it was typed, while cleaned makes the
 * stripped copy that is sent, so the page keeps showing the readable form. Once the insert
 * succeeds the new church becomes the current one, the wizard state is cleared and the navigation
 * is rebuilt around the church's page.
 */
#include "dashboard/features/church/register/register_review_church_page_controller.h"

#include "core/features/apis/api.h"
#include "core/features/apis/church_api.h"
#include "core/shared/configs/deployment_settings.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/stores/church_sm_store.h"
#include "core/shared/utils/qz_format.h"
#include "embedding/method_channel.h"
#include "plugins/plugin_names.h"
#include "dashboard/features/church/register/register_church_state.h"
#include "core/shared/configs/globals.h"

namespace velmar::church {

namespace detail_register_review_church {
// An empty text counts as missing too. This matters because the welcome step fills absent address
// fields with empty strings instead of leaving them unset.
QString orFallback(const std::optional<QString>& value, const char* fallback) {
    return value && !value->isEmpty() ? *value : QString::fromUtf8(fallback);
}
// The mask characters, the space among them: a CEP typed as "01310-100" is sent as "01310100".
const QString kSendStrip = QStringLiteral(",.!?;:()[]{}}/- ");
}  // namespace detail_register_review_church

QStringList RegisterReviewChurchDashboardPageController::churchLines() const {
    const RegisterChurchParams& r = routeRecord();
    // The welcome step stores the type in lower case, so "cnpj" has to be raised to read "CNPJ: "
    // before the number.
    return {r.documentType.toUpper() + QStringLiteral(": ") + r.documentNumber,
            QStringLiteral("Nome: ") + r.name.value_or(QString()),
            QStringLiteral("Telefone: ") + r.phone.value_or(QString()),
            QStringLiteral("E-mail: ") + r.email.value_or(QString())};
}

QStringList RegisterReviewChurchDashboardPageController::addressLines() const {
    using detail_register_review_church::orFallback;
    const RegisterChurchParams& r = routeRecord();
    return {QStringLiteral("CEP: ") + r.postalCode.value_or(QString()),
            QStringLiteral("Rua: ") + r.road.value_or(QString()),
            QStringLiteral("Número: ") + orFallback(r.number, "Sem número"),
            QStringLiteral("Bairro: ") + r.neighborhood.value_or(QString()),
            QStringLiteral("Cidade: ") + r.city.value_or(QString()),
            QStringLiteral("Complemento: ") + orFallback(r.complement, "Sem complemento"),
            QStringLiteral("Ponto de referência: ") + orFallback(r.referencePoint, "Sem referência")};
}

RegisterChurchParams RegisterReviewChurchDashboardPageController::cleaned(const RegisterChurchParams& typed) {
    using detail_register_review_church::kSendStrip;
    // An unset value stays unset, so a missing phone or CEP is not turned into an empty string on
    // the way out.
    const auto strip = [](const std::optional<QString>& v) -> std::optional<QString> {
        if (!v) return std::nullopt;
        return QzFormat::removeAccentAndPonctuation(*v, kSendStrip);
    };
    RegisterChurchParams out = typed.copyWith({.documentNumber = QzFormat::removeAccentAndPonctuation(typed.documentNumber, kSendStrip),
                                               .phone = strip(typed.phone),
                                               .postalCode = strip(typed.postalCode)});
    // Only the ends of the name are trimmed; its accents and punctuation are sent as typed.
    if (out.name) out.name = out.name->trimmed();
    return out;
}

void RegisterReviewChurchDashboardPageController::initState() {
    // Without a record nothing is stored, so the wizard state already held is not overwritten with
    // an empty one.
    if (m_record) updateRegisterChurchState(*m_record);
}

void RegisterReviewChurchDashboardPageController::openTerms() {
    const QVariantMap args{{QStringLiteral("url"), DeploymentSettings::websiteUrl() + QStringLiteral("/transparencia")}};
    // The task holds its own copy of the arguments and nothing of the controller. A failure is
    // asked for as a toast, and the page is not marked busy meanwhile.
    run([args]() -> QCoro::Task<void> {
        auto opening =
            embedding::channel(QLatin1String(plugins::names::kLinkOpener))->invokeMethod(QStringLiteral("launch"), args);
        co_await std::move(opening);
    }, RunOptions{.presentation = Presentation::Toast, .setsBusy = false});
}

void RegisterReviewChurchDashboardPageController::onPressed() {
    const RegisterChurchParams body = cleaned(routeRecord());
    run([body](presenter::RequestGuard guard) -> QCoro::Task<void> {
        auto inserting = Api::church().insert(body);
        // Everything below depends on this result: an exception here leaves the wizard state and
        // the pages as they were, so the user can press again.
        const Church church = co_await guard(std::move(inserting));
        presenter::UiFeedback::instance()->removeAll();
        presenter::UiFeedback::instance()->showToast(QStringLiteral("Parabéns. Igreja cadastrada com sucesso."));
        // The store is updated before the navigation, so the pages opened next already find the
        // new church as the current one.
        ChurchSMStore::instance()->setCurrentChurch(church);
        clearRegisterChurchState();
        // The wizard's pages go; "/home" stays beneath the new church.
        NavigatorKey* navigator = navigatorKey();
        navigator->replaceAll(QStringLiteral("/home"));
        navigator->push(QStringLiteral("/igreja/") + church.id, QVariant::fromValue(church));
    }, dialogOptions(QStringLiteral("Ops, ocorreu um erro")));
}

}  // namespace velmar::church

#include "moc_register_review_church_page_controller.cpp"
