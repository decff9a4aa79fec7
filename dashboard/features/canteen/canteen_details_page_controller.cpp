/*
 * Fills a form from an existing canteen or from defaults, checks it and sends it as an update or
 * an insert. Whether m_opened holds a value decides between the two: load sets it, clear empties
 * it, and submit, editedCanteen and removeRecord read it. The form's own members hold the edits,
 * so the opened record stays as it arrived until the page closes. The base class supplies the flow
 * around these overrides, and finish ends it by emitting closed.
 */
#include "dashboard/features/canteen/canteen_details_page_controller.h"

#include "core/features/apis/api.h"
#include "core/features/apis/canteen_api.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/utils/valid.h"
#include "core/shared/stores/church_sm_store.h"

namespace velmar::canteen {

CanteenDetailsPageController::CanteenDetailsPageController(QObject* parent) : RecordFormPage(parent) {}

void CanteenDetailsPageController::clear() {
    // With m_opened empty, submit inserts; a new canteen starts visible and accepting orders.
    m_opened.reset();
    m_title.clear();
    m_description.clear();
    m_logo.clear();
    m_visibility = true;
    m_acceptingOrder = true;
}

bool CanteenDetailsPageController::load(const QVariant& record) {
    // The type is tested before any member is written, so a refused record leaves the form as it
    // was.
    if (record.metaType() != QMetaType::fromType<Canteen>()) return false;
    m_opened = record.value<Canteen>();
    m_title = m_opened->title;
    m_description = m_opened->description;
    // The form has no null logo: a missing one becomes an empty string.
    m_logo = m_opened->logo.value_or(QString());
    m_visibility = m_opened->visibility;
    m_acceptingOrder = m_opened->acceptingOrder;
    return true;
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
    // Starting from the opened record keeps the fields the form does not show, such as the id;
    // with none opened it starts from a default Canteen.
    return m_opened.value_or(Canteen{}).copyWith({.acceptingOrder = m_acceptingOrder,
                                                  .description = m_description,
                                                  .logo = m_logo,
                                                  .title = m_title,
                                                  .visibility = m_visibility});
}

std::optional<presenter::RecordFormPage::Problem> CanteenDetailsPageController::firstProblem() const {
    // One message covers both fields, so either one failing is enough to return it.
    if (!Valid::text(m_title) || !Valid::text(m_description))
        return Problem{QString(), QStringLiteral("Preencha todos os campos obrigatórios.")};
    return std::nullopt;
}

QCoro::Task<QVariant> CanteenDetailsPageController::submit() const {
    if (m_opened) return presenter::storedRecord(Api::canteen().update(editedCanteen()));
    // An insert has no opened record to build on, so the church comes from the store as it stands
    // at saving time.
    return presenter::storedRecord(Api::canteen().insert({.acceptingOrder = m_acceptingOrder,
                                                          .church = ChurchSMStore::instance()->currentId(),
                                                          .description = m_description,
                                                          .logo = m_logo,
                                                          .title = m_title,
                                                          .visibility = m_visibility}));
}

// Dereferences both m_opened and its id, so it may run only while removable() is true.
QCoro::Task<bool> CanteenDetailsPageController::removeRecord() const { return Api::canteen().remove(*m_opened->id); }

QString CanteenDetailsPageController::savedToast(bool editing) const {
    return editing ? QStringLiteral("Cantina atualizada com sucesso") : QStringLiteral("Cantina criada com sucesso");
}

void CanteenDetailsPageController::finish(const QVariant& result, const QString& toast) {
    // An empty toast shows nothing, but closed is still emitted with the result.
    if (!toast.isEmpty()) presenter::UiFeedback::instance()->showToast(toast);
    emit closed(result);
}

}  // namespace velmar::canteen

#include "moc_canteen_details_page_controller.cpp"
