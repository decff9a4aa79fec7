/*
 * Asks the service to link the user to an already registered church in a chosen role, then leads
 * home. roles() is both the list the page shows and the check setRole applies. requestAccess runs
 * the request as a guarded coroutine: a refusal becomes an exception for run to deal with, and an
 * acceptance opens a dialog whose closing calls finish.
 */
#include "dashboard/features/church/register/church_exists_page_controller.h"

#include "core/features/apis/api.h"
#include "core/features/apis/people_api.h"
#include "core/shared/presenter/state/error_sink.h"
#include "dashboard/features/church/register/register_church_step_controller.h"
#include "core/shared/configs/globals.h"

#include <stdexcept>

namespace velmar::church {

QVariantList ChurchExistsPageController::roles() {
    auto role = [](const char* value, const char* label) {
        return QVariantMap{{QStringLiteral("value"), QString::fromLatin1(value)}, {QStringLiteral("label"), QString::fromUtf8(label)}};
    };
    return {role("member", "Membro"), role("visitor", "Visitante"), role("attendee", "Frequentador")};
}

void ChurchExistsPageController::setRole(const QString& role) {
    if (role == m_role) return;
    // A value that is not in roles() leaves the role as it was and sends no notice.
    for (const QVariant& r : roles())
        if (r.toMap().value(QStringLiteral("value")) == role) {
            m_role = role;
            emit changed();
        }
}

void ChurchExistsPageController::requestAccess() {
    // Copied here so that the request carries the values held at the press, whatever the page's
    // fields become afterwards.
    const QString document = m_document;
    const QString role = m_role;
    run([this, document, role](presenter::RequestGuard guard) -> QCoro::Task<void> {
        auto asking = Api::people().requestConnection(document, role);
        const bool accepted = co_await guard(std::move(asking));
        // A no from the service is a failure, never a request reported as sent.
        if (!accepted) throw std::runtime_error("Não foi possível enviar a solicitação. Tente novamente.");
        // The standard one-button dialog; home once it is closed, unless the page is gone.
        presenter::ErrorDialogOptions done;
        done.title = QStringLiteral("Solicitação enviada");
        // onClosed captures this, which is why the page is also named as the dialog's owner.
        done.owner = this;
        done.onClosed = [this] { finish(); };
        presenter::ErrorSink::instance()->showError(
            QStringLiteral("Sua solicitação para se vincular à igreja foi enviada. Aguarde a aprovação para receber "
                           "as permissões necessárias."),
            done);
    }, RegisterChurchStepController::dialogOptions());
}

// Replaces the whole stack instead of pushing, so that going back does not reopen the registration
// pages.
void ChurchExistsPageController::finish() { navigatorKey()->replaceAll(QStringLiteral("/home")); }

}  // namespace velmar::church

#include "moc_church_exists_page_controller.cpp"
