/*
 * Loads one blog post and exposes its title, cover, date and converted body to a QML page.
 * setQuery() only stores the address's query; callApi() starts the request, and load() reads the
 * id from the query at that moment, so the query has to be set first. The results are stored
 * together and announced with one signal.
 */
#include "dashboard/features/empower/article_empower_page_controller.h"

#include "dashboard/features/explore/api_to_contentful_converter.h"
#include "core/features/apis/api.h"
#include "core/features/apis/blog_api.h"
#include "core/shared/utils/qz_format.h"
#include "dashboard/features/empower/empower_home_page_controller.h"

namespace velmar::empower {

ArticleEmpowerPageController::ArticleEmpowerPageController(QObject* parent) : PageController(parent) {
    // Done at construction, so it has run before load() can convert a body.
    explore::registerConvertedDocumentAliases();
}

void ArticleEmpowerPageController::setQuery(const QVariantMap& query) {
    m_query = query;
    emit queryChanged();
}

QString ArticleEmpowerPageController::postId() const {
    const QVariant id = m_query.value(QStringLiteral("pId"));
    // Without an id the request still goes out, with the text "null" as the id.
    return id.isValid() && !id.isNull() ? id.toString() : QStringLiteral("null");
}

QString ArticleEmpowerPageController::cover() const {
    // The dereference relies on showsCover() refusing a post without a cover image.
    return m_post && EmpowerHomePageController::showsCover(*m_post) ? *m_post->coverImage : QString();
}

QString ArticleEmpowerPageController::dateText() const {
    return m_post ? QzFormat::convertDate(m_post->publishedDate.value_or(QString()), QStringLiteral("dd/MM/yyyy")) : QString();
}

void ArticleEmpowerPageController::callApi() {
    run([this] { return load(); }, RunOptions{.dialog = {.closesPage = true}});
}

QCoro::Task<void> ArticleEmpowerPageController::load() {
    const presenter::RequestGuard guard = beginRequest();
    auto call = Api::blog().getPost(postId());
    BlogPostEntity post = co_await std::move(call);
    // If this request is no longer the current one, its answer is dropped before any member is
    // touched.
    if (!guard.current()) co_return;
    // A post without a document, or one that does not convert, says so in its body.
    const std::optional<Json> body = post.richContent ? explore::convertedBody(post.richContent->toMap()) : std::nullopt;
    m_document = body ? json::toVariant(*body).toMap() : QVariantMap();
    m_bodyFailure = body ? QString() : QString::fromUtf8(explore::kBodyFailure);
    // Moved only now, because the body above is read from post.richContent.
    m_post = std::move(post);
    emit changed();
}

}  // namespace velmar::empower

#include "moc_article_empower_page_controller.cpp"
