/*
 * Decides from a CPF or CNPJ whether the user starts a registration or asks to join an existing
 * church. onPressed validates the document locally, then asks the service whether a church holds
 * it. The answer leads to linkToExistingChurch, to redirectNextPage or to an error under the
 * field. Checks and comparisons use the normalised document, while m_document keeps the typed
 * form.
 */
#include "dashboard/features/church/register/register_check_cnpj_page_controller.h"

#include "core/features/apis/api.h"
#include "core/features/apis/church_api.h"
#include "core/shared/stores/user_sm_store.h"
#include "core/shared/utils/valid.h"
#include "dashboard/features/church/register/register_church_state.h"
#include "core/shared/configs/globals.h"

namespace velmar::church {

bool RegisterCheckCnpjDashboardPageController::isValidated(const QString& typed) {
    const QString d = normalisedDocument(typed);
    return Valid::cpf(d) || Valid::cnpj(d);
}

void RegisterCheckCnpjDashboardPageController::setDocument(const QString& text) {
    // The same text still passes when an error is showing, so that the error gets cleared.
    if (text == m_document && m_error.isEmpty()) return;
    m_document = text;
    m_error.clear();
    emit changed();
}

void RegisterCheckCnpjDashboardPageController::setError(const QString& text) {
    m_error = text;
    emit changed();
}

void RegisterCheckCnpjDashboardPageController::initState() {
    const std::optional<RegisterChurchParams>& state = registerChurchState();
    if (state && !state->documentNumber.isEmpty()) setDocument(state->documentNumber);
}

void RegisterCheckCnpjDashboardPageController::onPressed() {
    const QString d = normalisedDocument(m_document);
    const bool isCnpj = Valid::cnpj(d);
    if (!isCnpj && !Valid::cpf(d)) {
        setError(QStringLiteral("Documento inválido."));
        return;
    }
    const std::optional<User>& user = UserSMStore::instance()->current();
    // Needs a current user with a stored document. Both sides are normalised, so a masked and an
    // unmasked form of the same CPF match.
    const bool ownCpf = !isCnpj && user && user->documentNumber && normalisedDocument(*user->documentNumber) == d;
    run([this, d, isCnpj, ownCpf](presenter::RequestGuard guard) -> QCoro::Task<void> {
        auto asking = Api::church().exists(d);
        const bool exists = co_await guard(std::move(asking));
        // Existence is tested first, so another person's CPF that already holds a church leads to
        // the join page, not to the error.
        if (exists) linkToExistingChurch();
        else if (isCnpj || ownCpf) redirectNextPage();
        else setError(QStringLiteral("Você não pode cadastrar uma igreja com o CPF de outra pessoa."));
    }, dialogOptions());
}

void RegisterCheckCnpjDashboardPageController::redirectNextPage() {
    // A fresh record, so answers from an earlier registration are dropped. The number keeps its
    // mask, which initState later restores as typed.
    RegisterChurchParams started;
    started.documentNumber = m_document;
    started.documentType = Valid::cnpj(normalisedDocument(m_document)) ? QStringLiteral("cnpj") : QStringLiteral("cpf");
    updateRegisterChurchState(started);
    navigatorKey()->push(QStringLiteral("/auth/church/start"), m_document);
}

void RegisterCheckCnpjDashboardPageController::linkToExistingChurch() {
    // Nothing is being registered any more, so the draft goes before the join page opens.
    clearRegisterChurchState();
    navigatorKey()->push(QStringLiteral("/auth/church/connection"), normalisedDocument(m_document));
}

}  // namespace velmar::church

#include "moc_register_check_cnpj_page_controller.cpp"
