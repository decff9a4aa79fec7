#pragma once

#include "core/features/_blog/domain/entities/blog_post_entity.h"
#include "core/shared/presenter/state/page_controller.h"

#include <QVariantList>

namespace velmar::empower {

// The shell's "Capacitar": the four decks and the blog's categories with their posts.
class EmpowerHomePageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // [{image, type}] of the four decks, in their fixed order.
    Q_PROPERTY(QVariantList decks READ decks CONSTANT)
    // [{label, posts: [{id, title, cover, showCover}]}] of the last successful load.
    Q_PROPERTY(QVariantList categories READ categories NOTIFY changed)
    // Some load has succeeded (false: nothing to show yet).
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    // The last failed load's text; "" when none.
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed)
public:
    explicit EmpowerHomePageController(QObject* parent = nullptr);

    static QVariantList decks();
    QVariantList categories() const;
    bool loaded() const { return m_categories.has_value(); }
    QString errorMessage() const { return m_errorMessage; }

    // Opening, pull to refresh and the retry box.
    Q_INVOKABLE void callApi();
    Q_INVOKABLE void openDeck(int index);
    Q_INVOKABLE void openPost(int category, int post);
    Q_INVOKABLE void openHelpCentre();

    // Whether a post's card and article show its cover.
    static bool showsCover(const BlogPostEntity& post);
    static QString articleLocation(const BlogPostEntity& post);

signals:
    void changed();

private:
    QCoro::Task<void> load(presenter::RequestGuard guard);

    std::optional<QList<BlogCategoryEntity>> m_categories;
    QString m_errorMessage;
};

}  // namespace velmar::empower
