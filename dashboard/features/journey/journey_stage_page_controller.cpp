/*
 * Runs two forms, one for a stage and one for a step, on the hooks of the shared form base. load()
 * unpacks the track, stage or step from a loosely typed record or leaves for the journey list, the
 * form then edits plain texts, and submit() parses those and picks the request. The stage form
 * also owns a paged list of its steps; openStep() pushes a step page and hands what it returns to
 * that list. The steps load after the stage is known, since their requests carry its id and the
 * track's.
 */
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
    // The type must match exactly. Without this test value<T>() would give a default-built record
    // for a foreign value, and callers could not tell it from a real one.
    if (value.metaType() != QMetaType::fromType<T>()) return std::nullopt;
    return value.value<T>();
}
template <typename T>
std::optional<T> recordUnder(const QVariant& map, const char* key) {
    // A missing key yields an invalid QVariant, whose type matches no record, so it ends as an
    // empty optional too.
    return recordIn<T>(map.toMap().value(QString::fromLatin1(key)));
}
QString textOf(const std::optional<qint64>& number) { return number ? QString::number(*number) : QString(); }

void leaveForJourneyList() { navigatorKey()->replace(dashboard::churchAreaLocation(QStringLiteral("/journey"))); }
}  // namespace detail_journey_stage_page

JourneyStagePageController::JourneyStagePageController(QObject* parent) : JourneyFormPage(parent) {
    m_steps = new OrderedListController(
        [this](presenter::PageRequest request) -> QCoro::Task<presenter::PageResult> {
            // The ids are read on each request because this callback is created in the
            // constructor, before load() has filled the track and stage.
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

void JourneyStagePageController::clear() {
    m_track.reset();
    m_stage.reset();
    m_opened = false;
    // An empty record is never loaded: the page came without its track.
    if (!record().isValid()) detail_journey_stage_page::leaveForJourneyList();
}

bool JourneyStagePageController::load(const QVariant& record) {
    using namespace detail_journey_stage_page;
    // Two shapes are accepted: a bare track means a new stage, and otherwise the track and stage
    // are looked up in a map.
    m_track = recordIn<JourneyTrack>(record);
    if (!m_track) {
        m_track = recordUnder<JourneyTrack>(record, "track");
        m_stage = recordUnder<JourneyStage>(record, "stage");
    }
    // A map that has a track but no stage is refused, so a broken details record is not taken for
    // a new stage. A bare track passes with m_stage empty.
    if (!m_track || (!m_stage && record.typeId() == QMetaType::QVariantMap)) {
        leaveForJourneyList();
        return false;
    }
    m_opened = true;
    if (m_stage) {
        m_title = m_stage->title;
        m_description = m_stage->description;
        m_orderText = textOf(m_stage->order);
        // The limit is kept as text so that submit() can send it back: 30 becomes "30" and is read
        // as 30 again, and an absent limit becomes "" and is read as none.
        m_timeLimitText = textOf(m_stage->timeLimitDays);
        m_skippable = m_stage->skippable;
        // This must follow the assignment of m_stage, because the list's callback takes the stage
        // id from it.
        m_steps->restart();
    }
    // True means an existing stage. A new stage gives false just as a refused record does;
    // opened() tells the two apart.
    return m_stage.has_value();
}

void JourneyStagePageController::decrementOrder() {
    m_orderText = orderMinus(m_orderText);
    // The property is bound to the member directly, so a change made from C++ has to be announced
    // by hand for QML to see it.
    emit formChanged();
}

void JourneyStagePageController::incrementOrder() {
    m_orderText = orderPlus(m_orderText);
    emit formChanged();
}

// This is a plain function that returns a task, not a coroutine: its body runs at the call, so a
// number that cannot be read throws before a request is made. It needs m_track to be set, and
// readOnly() is true as long as it is not.
QCoro::Task<QVariant> JourneyStagePageController::submit() const {
    const QString prefix = m_stage ? QStringLiteral("Erro ao salvar etapa: ") : QStringLiteral("Erro ao criar etapa: ");
    JourneyStageFields fields{.churchId = ChurchSMStore::instance()->currentId(), .description = m_description,
                              .skippable = m_skippable, .title = m_title, .trackId = m_track->id.value_or(QString())};
    try {
        fields.order = readTypedInteger(m_orderText);
        fields.timeLimitDays = readTypedInteger(m_timeLimitText);
    } catch (const std::exception& e) {
        // withPrefix() covers just the awaited call, so an error in reading the numbers gets the
        // same prefix here.
        throw Failure(prefix + presenter::ErrorSink::messageOf(e));
    }
    // The id decides between an update and an insert, as the update call needs one to address the
    // stage.
    const std::optional<QString> stageId = m_stage ? m_stage->id : std::nullopt;
    if (stageId) return presenter::storedRecord(withPrefix(prefix, Api::journey().updateJourneyStage(*stageId, fields)));
    return presenter::storedRecord(withPrefix(prefix, Api::journey().insertJourneyStage(fields)));
}

// The id is dereferenced unchecked, which relies on removable() having been true: it requires both
// the stage and its id.
QCoro::Task<bool> JourneyStagePageController::removeRecord() const {
    return withPrefix(QStringLiteral("Erro ao excluir etapa: "), Api::journey().deleteJourneyStage(*m_stage->id));
}

// The arguments are taken by value because the pushed page outlasts the caller, whose local map of
// records is gone by the time a result arrives.
void JourneyStagePageController::openStep(QString location, QVariant record, QVariant openedId) {
    if (location.isEmpty()) return;
    // The list is a child of this controller and can be destroyed while the step page is open. The
    // guarded pointer is then null and the result is dropped.
    QPointer<OrderedListController> target(m_steps);
    run(
        [target, location, record, openedId]() -> QCoro::Task<void> {
            auto pushing = navigatorKey()->pushForResult(location, record);
            const QVariant result = co_await std::move(pushing);
            if (!target) co_return;
            // A stored step is turned into a list record, and a bool, the result of a delete,
            // passes through unchanged. Anything else, such as a page closed without a result,
            // reaches the list as an invalid value.
            if (result.metaType() == QMetaType::fromType<JourneyStep>())
                target->foldBack(presenter::listRecord(result.value<JourneyStep>()), openedId);
            else
                target->foldBack(result.typeId() == QMetaType::Bool ? result : QVariant(), openedId);
        },
        RunOptions{.setsBusy = false});
}

void JourneyStagePageController::addStep() {
    // Both ids go into the path, so nothing opens until the track and the stage have one.
    if (!m_track || !m_stage || !m_track->id || !m_stage->id) return;
    const QVariantMap pair{{QStringLiteral("track"), QVariant::fromValue(*m_track)},
                           {QStringLiteral("stage"), QVariant::fromValue(*m_stage)}};
    // With track "t1" and stage "s1" the path is "/journey/t1/stage/s1/step/new". The invalid last
    // argument says that no listed step was opened.
    openStep(dashboard::churchAreaLocation(QStringLiteral("/journey/%1/stage/%2/step/new").arg(*m_track->id, *m_stage->id)),
             pair, QVariant());
}

void JourneyStagePageController::editStep(int row, const QString& id) {
    // The lookup may find no step, so the test below comes before its id is used in the path.
    const std::optional<JourneyStep> step = m_steps->model()->recordAt<JourneyStep>(row, id);
    if (!m_track || !m_stage || !m_track->id || !m_stage->id || !step || !step->id) return;
    const QVariantMap records{{QStringLiteral("track"), QVariant::fromValue(*m_track)},
                              {QStringLiteral("stage"), QVariant::fromValue(*m_stage)},
                              {QStringLiteral("step"), QVariant::fromValue(*step)}};
    openStep(dashboard::churchAreaLocation(
                 QStringLiteral("/journey/%1/stage/%2/step/%3").arg(*m_track->id, *m_stage->id, *step->id)),
             records, id);
}

JourneyStepPageController::JourneyStepPageController(QObject* parent) : JourneyFormPage(parent) {}

void JourneyStepPageController::clear() {
    m_track.reset();
    m_stage.reset();
    m_step.reset();
    m_opened = false;
    // An empty record is never loaded: the page came without its track and stage.
    if (!record().isValid()) detail_journey_stage_page::leaveForJourneyList();
}

bool JourneyStepPageController::load(const QVariant& record) {
    using namespace detail_journey_stage_page;
    m_track = recordUnder<JourneyTrack>(record, "track");
    m_stage = recordUnder<JourneyStage>(record, "stage");
    m_step = recordUnder<JourneyStep>(record, "step");
    // Unlike the stage form, this one needs both parents even for a new record; the step alone is
    // optional, and its absence means a new step.
    if (!m_track || !m_stage) {
        leaveForJourneyList();
        return false;
    }
    m_opened = true;
    if (m_step) {
        m_title = m_step->title;
        // A step's description is optional, unlike a stage's, so a missing one shows as empty
        // text.
        m_description = m_step->description.value_or(QString());
        m_orderText = QString::number(m_step->order);
    }
    return m_step.has_value();
}

std::optional<presenter::RecordFormPage::Problem> JourneyStepPageController::firstProblem() const {
    // The shared check goes first, so an existing step with an empty title reports the title and
    // not the missing update.
    if (const auto problem = JourneyFormPage::firstProblem()) return problem;
    if (m_step) return Problem{{}, QStringLiteral("A atualização de passos não está implementada")};
    return std::nullopt;
}

void JourneyStepPageController::decrementOrder() {
    m_orderText = orderMinus(m_orderText);
    emit formChanged();
}

void JourneyStepPageController::incrementOrder() {
    m_orderText = orderPlus(m_orderText);
    emit formChanged();
}

// There is just an insert here, because firstProblem() reports a problem for every existing step.
// As in the stage form, an unreadable order throws at the call, before the request.
QCoro::Task<QVariant> JourneyStepPageController::submit() const {
    const QString prefix = QStringLiteral("Erro ao salvar passo: ");
    std::optional<qint64> order;
    try {
        order = readTypedInteger(m_orderText);
    } catch (const std::exception& e) {
        throw Failure(prefix + presenter::ErrorSink::messageOf(e));
    }
    return presenter::storedRecord(withPrefix(
        prefix, Api::journey().insertJourneyStep(ChurchSMStore::instance()->currentId(), order,
                                                 m_stage->id.value_or(QString()), m_title, m_track->id.value_or(QString()))));
}

// Relies on removable(), which requires the step and its id.
QCoro::Task<bool> JourneyStepPageController::removeRecord() const {
    return withPrefix(QStringLiteral("Erro ao excluir passo: "), Api::journey().deleteJourneyStep(*m_step->id));
}

}  // namespace velmar::journey

#include "moc_journey_stage_page_controller.cpp"
