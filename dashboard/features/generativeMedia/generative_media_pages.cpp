/*
 * Lists a church's generated media and drives the form that creates a new image. The list
 * controller pages through fetchGenerations, which turns each record into a row with ready card
 * texts, and restarts after a deletion. The insert controller keeps the service's values and
 * translates dropdown labels through the tables below. Its generate sends the form, stores the
 * returned task id and arms a single-shot timer; checkNow asks for that task's status and arms the
 * timer again until the task completes or fails. m_taskId, m_checking and the timer together keep
 * that to one chain of checks.
 */
#include "dashboard/features/generativeMedia/generative_media_pages.h"

#include "core/shared/stores/church_sm_store.h"
#include "core/features/apis/api.h"
#include "core/shared/domain/failure.h"
#include "core/shared/presenter/state/error_sink.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/configs/globals.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace velmar::generative {


namespace detail_generative_pages {
using Choices = QList<std::pair<const char*, const char*>>;
// In each table the first text is the label shown and the second the value sent. Labels are read
// as UTF-8 because of accents such as in "Artístico"; values are plain Latin-1.
const Choices kMediaTypes{{"Imagem", "image"}};
const Choices kResolutions{{"2K", "2k"}, {"4K", "4k"}};
const Choices kAspectRatios{
    {"1:1 (Quadrado)", "square_1_1"}, {"16:9 (Paisagem)", "landscape_16_9"}, {"9:16 (Retrato)", "portrait_9_16"}};
const Choices kModels{{"Realismo", "realism"}, {"Artístico", "artistic"}};

// A value that is not in the table gives an empty label.
QString labelOf(const Choices& table, const QString& value) {
    for (const auto& [label, v] : table)
        if (QLatin1String(v) == value) return QString::fromUtf8(label);
    return {};
}
// Writes into only on a match, so an unknown label leaves the old value standing. It returns true
// on any match, even when the value stays the same.
bool pick(const Choices& table, const QString& label, QString& into) {
    for (const auto& [l, v] : table)
        if (QString::fromUtf8(l) == label) {
            into = QString::fromLatin1(v);
            return true;
        }
    return false;
}
QStringList labels(const Choices& table) {
    QStringList out;
    for (const auto& [label, v] : table) out << QString::fromUtf8(label);
    return out;
}

QCoro::Task<presenter::PageResult> fetchGenerations(presenter::PageRequest request) {
    const QVariant status = request.filters.value(QStringLiteral("status"));
    // Without a status key the service gets nullopt, meaning no narrowing, rather than an empty
    // status.
    auto call = Api::generativeMedia().list(ChurchSMStore::instance()->currentId(), request.offset,
                                            status.isValid() ? std::optional<QString>(status.toString()) : std::nullopt);
    const ListResponse<GenerativeMedia> page = co_await std::move(call);
    presenter::PageResult result;
    for (const GenerativeMedia& g : page.items) result.items << GenerativeMediaHomePageController::rowOf(g);
    co_return result;  // a page shorter than 30 is the last
}
}  // namespace detail_generative_pages

namespace dg = detail_generative_pages;

// A prompt of exactly 50 stays whole; one of 51 becomes its first 50 plus three dots, 53 in all.
QString cardTitle(const QString& prompt) { return prompt.size() > 50 ? prompt.left(50) + QStringLiteral("...") : prompt; }

QString createdText(const QString& createdAt) {
    const QDateTime at = QDateTime::fromString(createdAt, Qt::ISODateWithMs);
    // Text that does not parse as an ISO date is shown as it came instead of as a blank.
    if (!at.isValid()) return createdAt;
    const QDateTime local = at.toLocalTime();
    // Only the minute is padded, to two digits, so seven minutes past nine reads 9:07 and not 9:7.
    return QStringLiteral("%1/%2/%3 %4:%5")
        .arg(local.date().day())
        .arg(local.date().month())
        .arg(local.date().year())
        .arg(local.time().hour())
        .arg(local.time().minute(), 2, 10, QLatin1Char('0'));
}

// Folds case first, so "COMPLETED" gives "completed"; an unknown or empty status falls to "other".
QString statusKind(const QString& status) {
    const QString s = status.toLower();
    if (s == QLatin1String("completed") || s == QLatin1String("pending") || s == QLatin1String("failed")) return s;
    return QStringLiteral("other");
}

// list

GenerativeMediaHomePageController::GenerativeMediaHomePageController(QObject* parent)
    : PageController(parent), m_list(new presenter::PagedListController(30, &dg::fetchGenerations, this)) {
    // pageLoaded may come again for later pages and restarts, but loaded turns true once and never
    // goes back.
    connect(m_list, &presenter::PagedListController::pageLoaded, this, [this] {
        if (m_loaded) return;
        m_loaded = true;
        emit loadedChanged();
    });
}

QVariantMap GenerativeMediaHomePageController::rowOf(const GenerativeMedia& media) {
    QVariantMap row = json::toVariant(media.toMap()).toMap();
    row.insert(QStringLiteral("titleText"), cardTitle(media.prompt));
    row.insert(QStringLiteral("createdText"), createdText(media.createdAt));
    row.insert(QStringLiteral("statusKind"), statusKind(media.status));
    return row;
}

void GenerativeMediaHomePageController::initState() { m_list->restart(); }

// Choosing the status already set returns early and causes no reload.
void GenerativeMediaHomePageController::setStatusFilter(const QString& status) {
    if (m_status == status) return;
    m_status = status;
    emit statusFilterChanged();
    // The service narrows by status: a change starts again from the first page.
    QVariantMap filters;
    if (status != QLatin1String("Todos")) filters.insert(QStringLiteral("status"), status.toLower());
    m_list->setFilters(filters);
}

QString GenerativeMediaHomePageController::detailsText(int row) const {
    const QVariantMap r = m_list->model()->get(row);
    return QStringLiteral("Prompt: ") + r.value(QStringLiteral("prompt")).toString() + QStringLiteral("\nStatus: ") +
           r.value(QStringLiteral("status")).toString() + QStringLiteral("\nTipo: ") +
           r.value(QStringLiteral("mediaType")).toString();
}

// Takes both the row and the id because the row number can point at another record by the time the
// user confirms; the two must still agree before anything is deleted.
void GenerativeMediaHomePageController::remove(int row, const QString& id) {
    const QVariantMap r = m_list->model()->get(row);
    if (r.value(QStringLiteral("id")).toString() != id) return;  // the list changed under the menu
    run(
        [this, id](presenter::RequestGuard guard) -> QCoro::Task<void> {
            // A row without an id matches an empty id and passes the check above, so it is stopped
            // here, before the service call.
            if (id.isEmpty()) throw Failure(QStringLiteral("Esta geração não tem identificador."));
            auto pending = Api::generativeMedia().remove(ChurchSMStore::instance()->currentId(), id);
            co_await guard(std::move(pending));
            // Reached only once the deletion has succeeded. The restart reloads from the first
            // page, since removing a record shifts the offsets of those after it.
            emit removed(QStringLiteral("Geração deletada com sucesso"));
            m_list->restart();
        },
        RunOptions{.setsBusy = false});
}

void GenerativeMediaHomePageController::newGeneration() {
    navigatorKey()->push(QStringLiteral("/igreja/%1/generative-media/insert").arg(ChurchSMStore::instance()->currentId()));
}

// insert

GenerativeMediaInsertPageController::GenerativeMediaInsertPageController(QObject* parent) : PageController(parent) {
    // Single shot, so a check runs only when armCheck asks for it and a slow answer cannot overlap
    // the next tick.
    m_timer.setSingleShot(true);
    m_timer.setInterval(5000);
    connect(&m_timer, &QTimer::timeout, this, &GenerativeMediaInsertPageController::checkNow);
}

// Editing the prompt clears its error at once; setting the same text again leaves the error in
// place.
void GenerativeMediaInsertPageController::setPrompt(const QString& text) {
    if (m_prompt == text) return;
    m_prompt = text;
    m_promptError.clear();
    emit formChanged();
}

QString GenerativeMediaInsertPageController::mediaTypeLabel() const { return dg::labelOf(dg::kMediaTypes, m_mediaType); }
void GenerativeMediaInsertPageController::setMediaTypeLabel(const QString& label) {
    // A label outside the table changes nothing and emits nothing. The other label setters work
    // the same way.
    if (dg::pick(dg::kMediaTypes, label, m_mediaType)) emit formChanged();
}
QString GenerativeMediaInsertPageController::resolutionLabel() const { return dg::labelOf(dg::kResolutions, m_resolution); }
void GenerativeMediaInsertPageController::setResolutionLabel(const QString& label) {
    if (dg::pick(dg::kResolutions, label, m_resolution)) emit formChanged();
}
QString GenerativeMediaInsertPageController::aspectRatioLabel() const { return dg::labelOf(dg::kAspectRatios, m_aspectRatio); }
void GenerativeMediaInsertPageController::setAspectRatioLabel(const QString& label) {
    if (dg::pick(dg::kAspectRatios, label, m_aspectRatio)) emit formChanged();
}
QString GenerativeMediaInsertPageController::modelLabel() const { return dg::labelOf(dg::kModels, m_model); }
void GenerativeMediaInsertPageController::setModelLabel(const QString& label) {
    if (dg::pick(dg::kModels, label, m_model)) emit formChanged();
}

QVariantMap GenerativeMediaInsertPageController::choices() const {
    return {{QStringLiteral("mediaType"), dg::labels(dg::kMediaTypes)},
            {QStringLiteral("resolution"), dg::labels(dg::kResolutions)},
            {QStringLiteral("aspectRatio"), dg::labels(dg::kAspectRatios)},
            {QStringLiteral("model"), dg::labels(dg::kModels)}};
}

// Positions on a multiple of 10 are kept; others move to the step next to from in the direction of
// travel. From 33 to 43, steps is 4.3, so floor(3.3) + 1 gives 4 and the result is 40; from 33 to
// 23, ceil(3.3) - 1 gives 3 and the result is 30.
int GenerativeMediaInsertPageController::sliderValue(double position, double from) {
    const double steps = position / 10.0;
    double step = std::round(steps);
    // The tolerance absorbs floating-point noise around a whole step. Using floor + 1 rather than
    // ceil matters when from is itself a step: from 40 to 43 must give 50, while ceil would stay
    // at 40.
    if (std::abs(steps - step) > 1e-6) step = position > from ? std::floor(from / 10.0) + 1 : std::ceil(from / 10.0) - 1;
    // Keeps moves past an end inside the range: from 0 to -3 computes step -1, which becomes 0.
    return int(std::clamp(step * 10.0, 0.0, 100.0));
}

// Sends the stored values, not the labels, with the church that is current at the time of the
// call.
ImageGeneration GenerativeMediaInsertPageController::form() const {
    return {.adherence = m_adherence,
            .aspectRatio = m_aspectRatio,
            .churchId = ChurchSMStore::instance()->currentId(),
            .creativeDetailing = m_creativeDetailing,
            .hdr = m_hdr,
            .mediaType = m_mediaType,
            .model = m_model,
            .prompt = m_prompt,
            .resolution = m_resolution,
            .structureStrength = m_structureStrength};
}

void GenerativeMediaInsertPageController::generate() {
    // m_generating covers only the request that starts a generation, not the image's making, so a
    // new generation may start while an earlier one is still being checked.
    if (m_generating) return;
    if (m_prompt.isEmpty()) {
        m_promptError = QStringLiteral("Por favor, insira uma descrição");
        emit formChanged();
        return;
    }
    m_generating = true;
    emit generatingChanged();
    // The form is copied now and captured by value, so edits made during the wait do not alter
    // what is sent.
    const ImageGeneration request = form();
    RunOptions options{.presentation = Presentation::Silent, .setsBusy = false};
    // The flag must be reset on failure too, or the guard at the top would block every further
    // attempt.
    options.onError = [this](const QString& text) {
        m_generating = false;
        emit generatingChanged();
        emit message(QStringLiteral("Erro ao gerar imagem: ") + text, true);
    };
    run(
        [this, request](presenter::RequestGuard guard) -> QCoro::Task<void> {
            auto pending = Api::generativeMedia().generateImage(request);
            const GenerationResponse answer = co_await guard(std::move(pending));
            // A new generation retargets the one chain; it does not start a second.
            m_taskId = answer.taskId;
            // taskId notifies through generatingChanged as well, so the new id has to be stored
            // before this signal goes out.
            m_generating = false;
            emit generatingChanged();
            emit message(answer.message, false);
            armCheck();
        },
        std::move(options));
}

void GenerativeMediaInsertPageController::armCheck() {
    // With a check in flight, that check arms the timer when it ends; with the timer running, the
    // coming tick reads the newest m_taskId. A second start would restart the interval and delay
    // that tick.
    if (m_taskId.isEmpty() || m_checking || m_timer.isActive()) return;
    m_timer.start();
}

void GenerativeMediaInsertPageController::checkNow() {
    if (m_taskId.isEmpty()) return;
    m_checking = true;
    // Keeps the id asked about, since m_taskId may be replaced while the answer is awaited.
    const QString taskId = m_taskId;
    RunOptions options{.presentation = Presentation::Silent, .setsBusy = false};
    // A failed check is tried again later without a word.
    options.onError = [this](const QString&) {
        // Must be cleared before armCheck, which does nothing while a check is marked as running.
        m_checking = false;
        armCheck();
    };
    run(
        [this, taskId](presenter::RequestGuard guard) -> QCoro::Task<void> {
            auto pending = Api::generativeMedia().checkStatus(ChurchSMStore::instance()->currentId(), taskId);
            const StatusResponse status = co_await guard(std::move(pending));
            // Cleared ahead of all the branches below, because two of them arm the next check.
            m_checking = false;
            // The answer is about the task asked; a newer generation keeps the chain going.
            if (taskId != m_taskId) {
                armCheck();
                co_return;
            }
            if (status.status == QLatin1String("completed")) {
                // The page closes: the toast outlives it.
                presenter::UiFeedback::instance()->showToast(QStringLiteral("Imagem gerada com sucesso!"), 4000);
                emit finished();
                navigatorKey()->pop();
                co_return;
            }
            // The chain ends here without arming the timer, but the page stays open and generate
            // can start a new one.
            if (status.status == QLatin1String("failed")) {
                emit message(QStringLiteral("Falha na geração da imagem"), true);
                co_return;
            }
            // Any other status counts as still in progress.
            armCheck();
        },
        std::move(options));
}

}  // namespace velmar::generative

#include "moc_generative_media_pages.cpp"
