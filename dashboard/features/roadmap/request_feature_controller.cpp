/*
 * Holds the feature-request form and sends it. Validation writes one error text per field and
 * starts the submit coroutine only when all three are empty; the priority needs no check there
 * because its setter clamps it. A call that succeeds ends with a toast and the sent signal.
 */
#include "dashboard/features/roadmap/request_feature_controller.h"

#include "core/features/apis/api.h"
#include "core/features/apis/feedback_api.h"
#include "core/shared/presenter/ui_feedback.h"

namespace velmar::roadmap {

RequestFeatureController::RequestFeatureController(QObject* parent) : PageController(parent) {}

void RequestFeatureController::setPriority(int priority) {
    priority = qBound(1, priority, 5);
    // The comparison comes after the clamp, so asking for 9 while the priority is already 5 emits
    // nothing.
    if (priority == m_priority) return;
    m_priority = priority;
    emit priorityChanged();
}

void RequestFeatureController::validateAndSubmit() {
    m_productError = m_product.trimmed().size() < 3 ? QStringLiteral("O nome do produto deve ter pelo menos 3 caracteres.")
                                                    : QString();
    m_descriptionError = m_description.trimmed().size() < 6
                             ? QStringLiteral("A descrição deve ter pelo menos 6 caracteres.")
                             : QString();
    m_impactError =
        m_impact.trimmed().size() < 6 ? QStringLiteral("O impacto deve ter pelo menos 6 caracteres.") : QString();
    // Emitted before the early return, so new messages appear on a refused form and old ones
    // disappear once their field passes.
    emit errorsChanged();
    if (!m_productError.isEmpty() || !m_descriptionError.isEmpty() || !m_impactError.isEmpty()) return;
    run([this](presenter::RequestGuard guard) { return submit(guard); }, RunOptions{.overlay = true});
}

QCoro::Task<void> RequestFeatureController::submit(presenter::RequestGuard guard) {
    auto call = Api::feedback().insert(m_description, m_impact, m_priority, m_product, QStringLiteral("request"));
    // An exception out of this await skips the toast and the signal.
    co_await guard(std::move(call));
    presenter::UiFeedback::instance()->showToast(QStringLiteral("Solicitação enviada com sucesso!"), 4000);
    emit sent();
}

}  // namespace velmar::roadmap

#include "moc_request_feature_controller.cpp"
