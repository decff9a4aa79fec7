#include "core/_app/support/faq_list_controller.h"

#include "core/features/_faqQuestion/domain/entities/faq_question.h"
#include "core/features/apis/api.h"
#include "core/features/apis/faq_category_api.h"
#include "core/features/apis/faq_question_api.h"
#include "core/shared/presenter/kit_state.h"
#include "core/shared/utils/valid.h"
#include "core/_app/support/support_session.h"

#include <QUrl>

namespace velmar::support {

using presenter::PageRequest;
using presenter::PageResult;

namespace detail_faq_list {
constexpr int kFaqPage = 60;

template <typename T>
PageResult pageOf(const ListResponse<T>& page) {
    return PageResult::of(page.items, int(page.totalCount), int(page.totalPages));
}
}  // namespace detail_faq_list

namespace dfl = detail_faq_list;

FaqListController::FaqListController(int pageSize, presenter::PagedListController::Fetch fetch, QObject* parent)
    : PageController(parent), m_list(new presenter::PagedListController(pageSize, std::move(fetch), this)) {
    presenter::ErrorSink::DialogOptions dialog;
    dialog.owner = this;
    dialog.onClosed = [this] { afterFailureDialog(); };
    m_list->setErrorPresentation(Presentation::Dialog, dialog);
    connect(m_list, &presenter::PagedListController::pageLoaded, this, [this] { setLoaded(true); });
    connect(m_list->model(), &presenter::RecordListModel::errorChanged, this, [this] {
        if (!m_list->model()->error().isEmpty()) m_failure = m_list->model()->error();
    });
}

bool FaqListController::signedIn() { return session::signedIn(); }
QString FaqListController::searchPrompt() { return session::searchPrompt(); }

void FaqListController::start() {
    setShowsRetry(false);
    setLoaded(false);
    m_list->restart();
}

void FaqListController::loadMore() { m_list->fetchMore(); }

QVariant recordOfRow(const presenter::RecordListModel& model, int row, const QString& id) {
    if (row < 0 || row >= model.count() || id.isEmpty()) return {};
    if (model.get(row).value(QStringLiteral("id")).toString() != id) return {};
    return model.recordAt(row);
}

QVariant FaqListController::recordAt(int row, const QString& id) const { return recordOfRow(*m_list->model(), row, id); }

QString FaqListController::pathAt(int row, const QString& id) const {
    const QVariant record = recordAt(row, id);
    return record.isValid() ? pathOf(record) : QString();
}

QString questionsPath(const QString& categoryId) {
    return QStringLiteral("/suporte/c/") + QString::fromLatin1(QUrl::toPercentEncoding(categoryId)) +
           QStringLiteral("/questions");
}

QString answerPath(const QString& categoryId, const QString& questionId) {
    return questionsPath(categoryId) + QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(questionId));
}

void FaqListController::afterFailureDialog() {
    // With a page to go back to, the failed page closes; as the only page it offers a retry.
    if (presenter::KitState::instance()->canGoBack()) {
        presenter::KitState::instance()->goBack();
        return;
    }
    if (!m_loaded) setShowsRetry(true);
}

void FaqListController::setLoaded(bool on) {
    if (m_loaded == on) return;
    m_loaded = on;
    emit loadedChanged();
}

void FaqListController::setShowsRetry(bool on) {
    if (m_showsRetry == on) return;
    m_showsRetry = on;
    emit showsRetryChanged();
}

SupportHomePageController::SupportHomePageController(QObject* parent)
    : FaqListController(
          dfl::kFaqPage,
          [this](PageRequest request) -> QCoro::Task<PageResult> {
              auto call = Api::faqCategory().list(ownerId(), request.offset);
              const ListResponse<FaqCategory> page = co_await std::move(call);
              co_return dfl::pageOf(page);
          },
          parent) {}

void SupportHomePageController::setKind(const QString& kind) {
    if (m_kind == kind) return;
    m_kind = kind;
    emit kindChanged();
}

QString SupportHomePageController::ownerId() const {
    return m_kind == QLatin1String("user") ? session::userIdText() : session::churchIdText();
}

bool SupportHomePageController::whatsappShown() const {
    return session::signedIn() && !session::whatsappLink().isEmpty();
}

QString SupportHomePageController::pathOf(const QVariant& record) const {
    return questionsPath(record.value<FaqCategory>().id.value_or(QString()));
}

void SupportHomePageController::openWhatsapp() { openOutside(*this, session::whatsappLink()); }

QuestionsPageController::QuestionsPageController(QObject* parent)
    : FaqListController(
          dfl::kFaqPage,
          [this](PageRequest request) -> QCoro::Task<PageResult> {
              auto call = Api::faqQuestion().list(dfl::kFaqPage, request.offset, categoryIdText());
              const ListResponse<FaqQuestion> page = co_await std::move(call);
              co_return dfl::pageOf(page);
          },
          parent) {}

void QuestionsPageController::setCategory(const QVariant& category) {
    m_category = category;
    emit categoryChanged();
}

QString QuestionsPageController::title() const { return m_category.value<FaqCategory>().title; }

QString QuestionsPageController::categoryIdText() const {
    const std::optional<QString> id = m_category.value<FaqCategory>().id;
    return id && !id->isEmpty() ? *id : QStringLiteral("null");
}

QString QuestionsPageController::pathOf(const QVariant& record) const {
    return answerPath(m_category.value<FaqCategory>().id.value_or(QString()),
                      record.value<FaqQuestion>().id.value_or(QString()));
}

void AnswerPageController::setQuestion(const QVariant& question) {
    m_question = question;
    emit questionChanged();
}

QString AnswerPageController::barTitle() const {
    const FaqQuestion q = m_question.value<FaqQuestion>();
    return Valid::text(q.questionContent) ? q.questionContent : q.category.title;
}

QString AnswerPageController::title() const { return m_question.value<FaqQuestion>().title; }
QString AnswerPageController::answer() const { return m_question.value<FaqQuestion>().answerContent; }

}  // namespace velmar::support

#include "moc_faq_list_controller.cpp"
