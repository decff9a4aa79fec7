#include "dashboard/features/canteen/canteen_details_page_controller.h"

#include "core/features/apis/api.h"
#include "core/features/apis/canteen_api.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/utils/valid.h"
#include "core/shared/stores/church_sm_store.h"

namespace velmar::canteen {

CanteenDetailsPageController::CanteenDetailsPageController(QObject* parent) : PageController(parent) {}

void CanteenDetailsPageController::setCanteen(const QVariant& canteen) {
    m_opened.reset();
    if (canteen.metaType() == QMetaType::fromType<Canteen>()) m_opened = canteen.value<Canteen>();
    m_title = m_opened ? m_opened->title : QString();
    m_description = m_opened ? m_opened->description : QString();
    m_logo = m_opened ? m_opened->logo.value_or(QString()) : QString();
    m_visibility = m_opened ? m_opened->visibility : true;
    m_acceptingOrder = m_opened ? m_opened->acceptingOrder : true;
    emit canteenChanged();
    emit formChanged();
}

QVariantList CanteenDetailsPageController::minuteOptions() const {
    QVariantList options;
    for (int n = 1; n <= 60; ++n)
        options << QVariantMap{{QStringLiteral("label"), QStringLiteral("%1 minutes").arg(n)}, {QStringLiteral("value"), n}};
    return options;
}

QVariantList CanteenDetailsPageController::numberOptions() const {
    QVariantList options;
    for (int n = 1; n <= 60; ++n)
        options << QVariantMap{{QStringLiteral("label"), QString::number(n)}, {QStringLiteral("value"), n}};
    return options;
}

Canteen CanteenDetailsPageController::editedCanteen() const {
    return m_opened.value_or(Canteen{}).copyWith({.acceptingOrder = m_acceptingOrder,
                                                  .description = m_description,
                                                  .logo = m_logo,
                                                  .title = m_title,
                                                  .visibility = m_visibility});
}

void CanteenDetailsPageController::save() {
    if (!Valid::text(m_title) || !Valid::text(m_description)) {
        presenter::ErrorSink::instance()->showError(QStringLiteral("Preencha todos os campos obrigatórios."),
                                                    {.title = QStringLiteral("Verifique todas as informações")});
        return;
    }
    const bool creating = isNew();
    const Canteen edited = editedCanteen();
    const NewCanteen fresh{.acceptingOrder = m_acceptingOrder,
                           .church = ChurchSMStore::instance()->currentId(),
                           .description = m_description,
                           .logo = m_logo,
                           .title = m_title,
                           .visibility = m_visibility};
    run(
        [this, creating, edited, fresh](presenter::RequestGuard guard) -> QCoro::Task<void> {
            // One await per branch: GCC 12 destroys the temporaries of a conditional await twice.
            Canteen stored;
            if (creating) {
                auto pending = Api::canteen().insert(fresh);
                stored = co_await guard(std::move(pending));
            } else {
                auto pending = Api::canteen().update(edited);
                stored = co_await guard(std::move(pending));
            }
            presenter::UiFeedback::instance()->showToast(creating ? QStringLiteral("Cantina criada com sucesso")
                                                                  : QStringLiteral("Cantina atualizada com sucesso"));
            emit closed(QVariant::fromValue(stored));
        },
        RunOptions{.overlay = true});
}

void CanteenDetailsPageController::remove() {
    if (!m_opened || !m_opened->id) return;
    const QString id = *m_opened->id;
    RunOptions options{.overlay = true};
    // A refused or failed removal: the dialog, then the page closes and the list keeps the canteen.
    options.dialog.closesPage = true;
    run(
        [this, id](presenter::RequestGuard guard) -> QCoro::Task<void> {
            auto pending = Api::canteen().remove(id);
            co_await guard(std::move(pending));
            emit closed(true);
        },
        std::move(options));
}

}  // namespace velmar::canteen

#include "moc_canteen_details_page_controller.cpp"
