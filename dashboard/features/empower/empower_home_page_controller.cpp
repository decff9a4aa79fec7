/*
 * Feeds a home page with four fixed card decks and the blog categories with their posts, and opens
 * what is chosen there. callApi() loads the categories; a failure becomes m_errorMessage instead
 * of a dialog. The open methods take the row positions of the lists given out by decks() and
 * categories(), so those lists have to keep the order of their sources.
 */
#include "dashboard/features/empower/empower_home_page_controller.h"

#include "core/features/apis/api.h"
#include "core/features/apis/blog_api.h"
#include "core/shared/utils/valid.h"
#include "core/shared/configs/globals.h"

#include <QUrl>

namespace velmar::empower {

EmpowerHomePageController::EmpowerHomePageController(QObject* parent) : PageController(parent) {}

QVariantList EmpowerHomePageController::decks() {
    QVariantList out;
    // Position ties image and type together: types[0] goes with images/card_1.svg. The loop bound
    // is written out, so it has to change with this list.
    const char* types[] = {"APPLICABILITY_DIRECT", "QUESTION_ANSWER", "ILLUSTRATIVE_STORIES", "QUICK_DIAGNOSTIC"};
    for (int i = 0; i < 4; ++i)
        out.append(QVariantMap{{QStringLiteral("image"), QStringLiteral("images/card_%1.svg").arg(i + 1)},
                               {QStringLiteral("type"), QString::fromLatin1(types[i])}});
    return out;
}

bool EmpowerHomePageController::showsCover(const BlogPostEntity& post) {
    // A post that does not say whether its cover is displayed counts as not displaying it.
    return post.coverImageDisplayed.value_or(false) && Valid::text(post.coverImage.value_or(QString()));
}

QString EmpowerHomePageController::articleLocation(const BlogPostEntity& post) {
    const QString id = post.id.value_or(QStringLiteral("null"));
    // Encoding keeps the id inside the pId value: "a&b" becomes "a%26b" instead of starting a
    // second parameter.
    return QStringLiteral("/app/empower/article?pId=") + QString::fromLatin1(QUrl::toPercentEncoding(id));
}

QVariantList EmpowerHomePageController::categories() const {
    QVariantList out;
    if (!m_categories) return out;
    for (const BlogCategoryEntity& category : *m_categories) {
        QVariantList posts;
        // A category without posts still gets its row, with an empty list. Skipping it would shift
        // the positions that openPost() uses to index m_categories.
        for (const BlogPostEntity& post : category.posts.value_or(std::vector<BlogPostEntity>{}))
            posts.append(QVariantMap{{QStringLiteral("id"), post.id.value_or(QString())},
                                     {QStringLiteral("title"), post.title},
                                     {QStringLiteral("cover"), post.coverImage.value_or(QString())},
                                     {QStringLiteral("showCover"), showsCover(post)}});
        out.append(QVariantMap{{QStringLiteral("label"), category.label}, {QStringLiteral("posts"), posts}});
    }
    return out;
}

void EmpowerHomePageController::callApi() {
    // Cleared and announced before the request starts, so the message of a failed attempt
    // disappears while the next one runs.
    m_errorMessage.clear();
    emit changed();
    run([this](presenter::RequestGuard guard) { return load(guard); },
        RunOptions{.presentation = Presentation::Silent, .onError = [this](const QString& message) {
                       m_errorMessage = message;
                       emit changed();
                   },
                   .lane = 0});
}

QCoro::Task<void> EmpowerHomePageController::load(presenter::RequestGuard guard) {
    auto call = Api::blog().listCategoriesWithPosts();
    ListResponse<BlogCategoryEntity> page = co_await guard(std::move(call));
    // Replaced only once an answer is there, so categories from an earlier load stay on show while
    // a new one is running.
    m_categories = std::move(page.items);
    emit changed();
}

void EmpowerHomePageController::openDeck(int index) {
    const QVariantList all = decks();
    if (index < 0 || index >= all.size()) return;
    // The type travels as the route's argument, a text, which is the form
    // CardPageController::setRecord() accepts as a deck type.
    navigatorKey()->push(QStringLiteral("/app/empower/cards"), all[index].toMap().value(QStringLiteral("type")));
}

void EmpowerHomePageController::openPost(int category, int post) {
    // The positions come from the view, so both are checked, the category first because its posts
    // are looked up with it. One that no longer fits the list opens nothing.
    if (!m_categories || category < 0 || category >= m_categories->size()) return;
    const auto& posts = (*m_categories)[category].posts;
    if (!posts || post < 0 || post >= int(posts->size())) return;
    navigatorKey()->push(articleLocation((*posts)[post]));
}

void EmpowerHomePageController::openHelpCentre() { navigatorKey()->push(QStringLiteral("/suporte/home")); }

}  // namespace velmar::empower

#include "moc_empower_home_page_controller.cpp"
