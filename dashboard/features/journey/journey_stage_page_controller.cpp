#include "dashboard/features/journey/journey_stage_page_controller.h"

#include "dashboard/features/journey/journey_failures.h"
#include "dashboard/features/journey/journey_form_rules.h"

#include "core/shared/stores/church_sm_store.h"
#include "core/features/apis/api.h"
#include "core/features/apis/journey_api.h"
#include "core/shared/configs/globals.h"
#include "dashboard/ui/shell/module_list_fold.h"

namespace velmar::journey {

namespace detail_journey_stage_page {
template <typename T>
std::optional<T> recordIn(const QVariant& value) {
    if (value.metaType() != QMetaType::fromType<T>()) return std::nullopt;
    return value.value<T>();
}
template <typename T>
std::optional<T> recordUnder(const QVariant& map, const char* key) {
    return recordIn<T>(map.toMap().value(QString::fromLatin1(key)));
}
QString textOf(const std::optional<qint64>& number) { return number ? QString::number(*number) : QString(); }

void leaveForJourneyList() { navigatorKey()->replace(dashboard::churchAreaLocation(QStringLiteral("/journey"))); }
}  // namespace detail_journey_stage_page

JourneyStagePageController::JourneyStagePageController(QObject* parent) : PageController(parent) {
    m_steps = new OrderedListController(
        [this](presenter::PageRequest request) -> QCoro::Task<presenter::PageResult> {
            const QString stageId = m_stage ? m_stage->id.value_or(QString()) : QString();
            const QString trackId = m_track ? m_track->id.value_or(QString()) : QString();
            auto call = withPrefix(QStringLiteral("Erro ao carregar passos: "),
                                   Api::journey().listDashboardJourneyStep(ChurchSMStore::instance()->currentId(),
                                                                           request.offset, stageId, trackId));
            const ListResponse<JourneyStep> page = co_await std::move(call);
            co_return presenter::PageResult::of(page.items, std::nullopt, static_cast<int>(page.totalPages));
        },
        this);
}

void JourneyStagePageController::setRecord(const QVariant& record) {
    m_record = record;
    emit recordChanged();
}

bool JourneyStagePageController::initState() {
    using namespace detail_journey_stage_page;
    const QVariant& record = m_record;
    m_track = recordIn<JourneyTrack>(record);
    if (!m_track) {
        m_track = recordUnder<JourneyTrack>(record, "track");
        m_stage = recordUnder<JourneyStage>(record, "stage");
    }
    if (!m_track || (!m_stage && record.typeId() == QMetaType::QVariantMap)) {
        leaveForJourneyList();
        return false;
    }
    if (m_stage) {
        m_title = m_stage->title;
        m_description = m_stage->description;
        m_orderText = textOf(m_stage->order);
        m_timeLimitText = textOf(m_stage->timeLimitDays);
        m_skippable = m_stage->skippable;
    }
    emit formChanged();
    if (m_stage) m_steps->restart();
    return true;
}

void JourneyStagePageController::setSaving(bool on) {
    if (m_saving == on) return;
    m_saving = on;
    emit savingChanged();
}

void JourneyStagePageController::decrementOrder() {
    m_orderText = orderMinus(m_orderText);
    emit formChanged();
}

void JourneyStagePageController::incrementOrder() {
    m_orderText = orderPlus(m_orderText);
    emit formChanged();
}

void JourneyStagePageController::saveStage() {
    if (!m_track) return;
    if (const auto missing = missingTitleOrDescription(m_title, m_description)) {
        presenter::ErrorSink::instance()->showError(*missing, checkDialog());
        return;
    }
    const QString prefix = m_stage ? QStringLiteral("Erro ao salvar etapa: ") : QStringLiteral("Erro ao criar etapa: ");
    const QString churchId = ChurchSMStore::instance()->currentId();
    const QString trackId = m_track->id.value_or(QString());
    const std::optional<QString> stageId = m_stage ? m_stage->id : std::nullopt;
    const QString title = m_title, description = m_description, orderText = m_orderText, limitText = m_timeLimitText;
    const bool skippable = m_skippable;
    if (!m_stage) setSaving(true);
    run(
        [prefix, churchId, trackId, stageId, title, description, orderText, limitText,
         skippable](presenter::RequestGuard guard) -> QCoro::Task<void> {
            JourneyStageFields fields{.churchId = churchId, .description = description, .skippable = skippable,
                                      .title = title, .trackId = trackId};
            try {
                fields.order = readTypedInteger(orderText);
                fields.timeLimitDays = readTypedInteger(limitText);
            } catch (const std::exception& e) {
                throw Failure(prefix + presenter::ErrorSink::messageOf(e));
            }
            auto saving = withPrefix(prefix, stageId ? Api::journey().updateJourneyStage(*stageId, fields)
                                                     : Api::journey().insertJourneyStage(fields));
            const JourneyStage stored = co_await guard(std::move(saving));
            navigatorKey()->popWithResult(QVariant::fromValue(stored));  // a new page's flag stays: it goes
        },
        RunOptions{.onError = [this](const QString&) { setSaving(false); }, .overlay = m_stage.has_value(),
                   .dialog = checkDialog()});
}

void JourneyStagePageController::deleteStage() {
    if (!m_stage || !m_stage->id) return;
    const QString id = *m_stage->id;
    run(
        [id](presenter::RequestGuard guard) -> QCoro::Task<void> {
            auto removing = withPrefix(QStringLiteral("Erro ao excluir etapa: "), Api::journey().deleteJourneyStage(id));
            co_await guard(std::move(removing));
            navigatorKey()->popWithResult(true);
        },
        RunOptions{.overlay = true, .dialog = checkDialog()});
}

void JourneyStagePageController::openStep(QString location, QVariant record, QVariant openedId) {
    if (location.isEmpty()) return;
    QPointer<OrderedListController> target(m_steps);
    run(
        [target, location, record, openedId]() -> QCoro::Task<void> {
            auto pushing = navigatorKey()->pushForResult(location, record);
            const QVariant result = co_await std::move(pushing);
            if (!target) co_return;
            if (result.metaType() == QMetaType::fromType<JourneyStep>())
                target->foldBack(presenter::listRecord(result.value<JourneyStep>()), openedId);
            else
                target->foldBack(result.typeId() == QMetaType::Bool ? result : QVariant(), openedId);
        },
        RunOptions{.setsBusy = false});
}

void JourneyStagePageController::addStep() {
    if (!m_track || !m_stage || !m_track->id || !m_stage->id) return;
    const QVariantMap pair{{QStringLiteral("track"), QVariant::fromValue(*m_track)},
                           {QStringLiteral("stage"), QVariant::fromValue(*m_stage)}};
    openStep(dashboard::churchAreaLocation(QStringLiteral("/journey/%1/stage/%2/step/new").arg(*m_track->id, *m_stage->id)),
             pair, QVariant());
}

void JourneyStagePageController::editStep(int row, const QString& id) {
    const std::optional<JourneyStep> step = m_steps->model()->recordAt<JourneyStep>(row, id);
    if (!m_track || !m_stage || !m_track->id || !m_stage->id || !step || !step->id) return;
    const QVariantMap records{{QStringLiteral("track"), QVariant::fromValue(*m_track)},
                              {QStringLiteral("stage"), QVariant::fromValue(*m_stage)},
                              {QStringLiteral("step"), QVariant::fromValue(*step)}};
    openStep(dashboard::churchAreaLocation(
                 QStringLiteral("/journey/%1/stage/%2/step/%3").arg(*m_track->id, *m_stage->id, *step->id)),
             records, id);
}

JourneyStepPageController::JourneyStepPageController(QObject* parent) : PageController(parent) {}

void JourneyStepPageController::setRecord(const QVariant& record) {
    m_record = record;
    emit recordChanged();
}

bool JourneyStepPageController::initState() {
    using namespace detail_journey_stage_page;
    const QVariant& record = m_record;
    m_track = recordUnder<JourneyTrack>(record, "track");
    m_stage = recordUnder<JourneyStage>(record, "stage");
    m_step = recordUnder<JourneyStep>(record, "step");
    if (!m_track || !m_stage) {
        leaveForJourneyList();
        return false;
    }
    if (m_step) {
        m_title = m_step->title;
        m_description = m_step->description.value_or(QString());
        m_orderText = QString::number(m_step->order);
    }
    emit formChanged();
    return true;
}

void JourneyStepPageController::setSaving(bool on) {
    if (m_saving == on) return;
    m_saving = on;
    emit savingChanged();
}

void JourneyStepPageController::decrementOrder() {
    m_orderText = orderMinus(m_orderText);
    emit formChanged();
}

void JourneyStepPageController::incrementOrder() {
    m_orderText = orderPlus(m_orderText);
    emit formChanged();
}

void JourneyStepPageController::saveStep() {
    if (!m_track || !m_stage) return;
    if (const auto missing = missingTitleOrDescription(m_title, m_description)) {
        presenter::ErrorSink::instance()->showError(*missing, checkDialog());
        return;
    }
    if (m_step) {
        presenter::ErrorSink::instance()->showError(QStringLiteral("A atualização de passos não está implementada"),
                                                    checkDialog());
        return;
    }
    const QString prefix = QStringLiteral("Erro ao salvar passo: ");
    const QString churchId = ChurchSMStore::instance()->currentId();
    const QString trackId = m_track->id.value_or(QString());
    const QString stageId = m_stage->id.value_or(QString());
    const QString title = m_title, orderText = m_orderText;
    setSaving(true);
    run(
        [this, prefix, churchId, trackId, stageId, title, orderText](presenter::RequestGuard guard) -> QCoro::Task<void> {
            std::optional<qint64> order;
            try {
                order = readTypedInteger(orderText);
            } catch (const std::exception& e) {
                throw Failure(prefix + presenter::ErrorSink::messageOf(e));
            }
            auto inserting = withPrefix(prefix, Api::journey().insertJourneyStep(churchId, order, stageId, title, trackId));
            const JourneyStep created = co_await guard(std::move(inserting));
            setSaving(false);
            navigatorKey()->popWithResult(QVariant::fromValue(created));
        },
        RunOptions{.onError = [this](const QString&) { setSaving(false); }, .dialog = checkDialog()});
}

void JourneyStepPageController::deleteStep() {
    if (!m_step || !m_step->id) return;
    const QString id = *m_step->id;
    setSaving(true);
    run(
        [this, id](presenter::RequestGuard guard) -> QCoro::Task<void> {
            auto removing = withPrefix(QStringLiteral("Erro ao excluir passo: "), Api::journey().deleteJourneyStep(id));
            co_await guard(std::move(removing));
            setSaving(false);
            navigatorKey()->popWithResult(true);
        },
        RunOptions{.onError = [this](const QString&) { setSaving(false); }, .dialog = checkDialog()});
}

}  // namespace velmar::journey

#include "moc_journey_stage_page_controller.cpp"
