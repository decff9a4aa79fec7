#include "core/_app/support/search_page_controller.h"

#include "core/features/_faqQuestion/domain/entities/faq_question.h"
#include "core/features/apis/api.h"
#include "core/features/apis/faq_question_api.h"
#include "core/features/apis/nerio_api.h"
#include "core/_app/support/faq_list_controller.h"
#include "core/_app/support/support_session.h"

#include "core/shared/utils/pause.h"

namespace velmar::support {

using presenter::PageRequest;
using presenter::PageResult;

namespace detail_search_page {
const QString kQueryKey = QStringLiteral("query");
constexpr int kMinSearch = 3;
}  // namespace detail_search_page

namespace dsp = detail_search_page;

SearchPageController::SearchPageController(QObject* parent)
    : PageController(parent),
      m_list(new presenter::PagedListController(
          kPageSize,
          [](PageRequest request) -> QCoro::Task<PageResult> {
              const QString query = request.filters.value(dsp::kQueryKey).toString();
              auto call = Api::faqQuestion().list(kPageSize, request.offset, std::nullopt, query);
              const ListResponse<FaqQuestion> page = co_await std::move(call);
              co_return PageResult::of(page.items, int(page.totalCount), int(page.totalPages));
          },
          this)) {
    // A failed search shows the dialog; the page stays.
    m_list->setErrorPresentation(Presentation::Dialog, {.owner = this});
    m_debounce.setSingleShot(true);
    m_debounce.setInterval(1500);
    connect(&m_debounce, &QTimer::timeout, this, &SearchPageController::settle);
    connect(m_list->model(), &presenter::RecordListModel::loadingChanged, this, &SearchPageController::afterLoad);
    connect(m_list->model(), &presenter::RecordListModel::countChanged, this, &SearchPageController::viewChanged);
    connect(m_list, &presenter::PagedListController::canLoadMoreChanged, this, &SearchPageController::viewChanged);
}

bool SearchPageController::signedIn() { return session::signedIn(); }

void SearchPageController::setDebounceMs(int ms) {
    if (ms <= 0 || ms == m_debounce.interval()) return;
    m_debounce.setInterval(ms);
    emit debounceMsChanged();
}

void SearchPageController::setText(const QString& text) {
    if (m_text == text) return;
    m_text = text;
    emit textChanged();
    if (m_text.isEmpty()) clearResults();
    changed();
}

void SearchPageController::changed() {
    m_debounce.start();
    emit viewChanged();
}

void SearchPageController::clear() {
    if (m_text.isEmpty()) return;
    m_text.clear();
    emit textChanged();
    changed();
}

void SearchPageController::settle() {
    if (m_text.size() < dsp::kMinSearch) {
        clearResults();
        return;
    }
    search(m_text);
}

void SearchPageController::submit(const QString& text) {
    m_debounce.stop();
    if (text != m_text) {
        m_text = text;
        emit textChanged();
    }
    if (text.size() >= dsp::kMinSearch) search(text);
}

void SearchPageController::refresh() {
    if (m_text.size() >= dsp::kMinSearch) search(m_text);
    else clearResults();
}

void SearchPageController::loadMore() { m_list->fetchMore(); }

void SearchPageController::search(const QString& query) {
    // One search at a time: a text that comes meanwhile is taken up when this one ends.
    if (loading()) return;
    m_searched = query;
    QVariantMap filters{{dsp::kQueryKey, query}};
    if (m_list->filters() == filters) m_list->restart();
    else m_list->setFilters(filters);
    emit viewChanged();
}

void SearchPageController::clearResults() {
    m_searched.clear();
    m_list->beginRequest();  // a search in flight no longer applies
    m_list->model()->reset();
    emit viewChanged();
}

void SearchPageController::afterLoad() {
    emit viewChanged();
    if (loading() || m_debounce.isActive()) return;
    if (m_text.size() >= dsp::kMinSearch && !m_searched.isEmpty() && m_text != m_searched) search(m_text);
}

bool SearchPageController::loading() const { return m_list->model()->loading(); }

QString SearchPageController::view() const {
    if (m_list->model()->count() > 0) return QStringLiteral("results");
    if (m_text.trimmed().size() >= dsp::kMinSearch) return QStringLiteral("card");
    return QStringLiteral("prompt");
}

QVariant SearchPageController::recordAt(int row, const QString& id) const { return recordOfRow(*m_list->model(), row, id); }

QString SearchPageController::pathAt(int row, const QString& id) const {
    const QVariant record = recordAt(row, id);
    if (!record.isValid()) return {};
    const FaqQuestion q = record.value<FaqQuestion>();
    return answerPath(q.category.id.value_or(QString()), q.id.value_or(QString()));
}

AiSearchCardController::AiSearchCardController(QObject* parent) : PageController(parent) {}

bool AiSearchCardController::shown() const { return session::signedIn() && m_query.size() >= kMinQuery; }

QString AiSearchCardController::heading() const {
    return m_asking || !m_answer ? QStringLiteral("Carregando sua resposta...") : QStringLiteral("Sua resposta está pronta");
}

void AiSearchCardController::setPollIntervalMs(int ms) {
    if (ms <= 0 || ms == m_pollMs) return;
    m_pollMs = ms;
    emit pollIntervalMsChanged();
}

void AiSearchCardController::setQuery(const QString& query) {
    const bool first = m_query.isNull();
    if (!first && m_query == query) return;
    m_query = query.isNull() ? QStringLiteral("") : query;
    emit queryChanged();
    if (!session::signedIn()) return;
    if (m_query.size() < kMinQuery) {
        beginRequest();  // the old query's polling stops and its answer is dropped
        m_pending.reset();
        m_answer.reset();
        m_conversationId.clear();
        emit stateChanged();
        return;
    }
    getAiResponse(m_query);
}

void AiSearchCardController::getAiResponse(const QString& query) {
    if (m_asking) {
        m_pending = query;
        return;
    }
    // Superseded by a newer query or a cleared one; the create still finishes asking either way,
    // since a query waiting on it starts then.
    const presenter::RequestGuard asked = beginRequest();
    m_asking = true;
    m_answer.reset();
    emit stateChanged();
    RunOptions options;
    options.setsBusy = false;
    options.onError = [this](const QString&) { finishAsking(); };
    const QString church = session::churchIdText();
    run(
        [this, asked, query, church](presenter::RequestGuard guard) -> QCoro::Task<void> {
            auto call = Api::nerio().create(agents::nerio(), church, query);
            const ListNerioEntity reply = co_await guard(std::move(call));
            if (asked.current()) m_conversationId = reply.id;
            finishAsking();
            auto polling = pollAiResponse(asked, reply.id);
            co_await asked(std::move(polling));
        },
        options);
}

void AiSearchCardController::finishAsking() {
    m_asking = false;
    emit stateChanged();
    if (!m_pending) return;
    const QString next = *m_pending;
    m_pending.reset();
    if (next.size() >= kMinQuery) getAiResponse(next);
}

QCoro::Task<void> AiSearchCardController::pollAiResponse(presenter::RequestGuard guard, QString id) {
    if (id.isEmpty()) co_return;
    const QString church = session::churchIdText();
    const QString agent = agents::nerio();
    const auto pause = std::chrono::milliseconds(m_pollMs);
    for (int poll = 0; poll < kMaxPolls; ++poll) {
        if (poll > 0) {
            auto waiting = pauseFor(pause);
            co_await std::move(waiting);
        }
        guard.endUnlessCurrent();  // closed, or another query took over
        try {
            auto call = Api::nerio().list(agent, church, id);
            const ListNerioEntity reply = co_await guard(std::move(call));
            if (reply.message.isEmpty() || !reply.message.last().isAnswer()) continue;
            const ContentNerio& first = reply.message.last().content.first();
            if (first.text) m_answer = first.text->value;
            emit stateChanged();
            co_return;
        } catch (const std::exception&) {
            // A failed poll counts as one of the thirty and is not shown; a superseded one ends here.
        }
    }
}


}  // namespace velmar::support

#include "moc_search_page_controller.cpp"
