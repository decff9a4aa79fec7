#pragma once

#include "core/features/_blog/domain/entities/blog_post_entity.h"
#include "core/shared/presenter/state/page_controller.h"

#include <QVariantMap>

namespace velmar::empower {

// "/app/empower/article?pId=...": one blog post, loaded by the id of the address's query.
// A load that fails shows its dialog and then closes the page.
class ArticleEmpowerPageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // The route's decoded query ({pId: "post-001"}).
    Q_PROPERTY(QVariantMap query READ query WRITE setQuery NOTIFY queryChanged REQUIRED)
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    // The cover's address when the post shows it; "" otherwise.
    Q_PROPERTY(QString cover READ cover NOTIFY changed)
    // publishedDate as dd/MM/yyyy; "" when absent or unreadable.
    Q_PROPERTY(QString dateText READ dateText NOTIFY changed)
    Q_PROPERTY(QVariantMap document READ document NOTIFY changed)
    // "" when the body converted; otherwise the text shown in its place.
    Q_PROPERTY(QString bodyFailure READ bodyFailure NOTIFY changed)
public:
    explicit ArticleEmpowerPageController(QObject* parent = nullptr);

    QVariantMap query() const { return m_query; }
    void setQuery(const QVariantMap& query);
    bool loaded() const { return m_post.has_value(); }
    QString title() const { return m_post ? m_post->title : QString(); }
    QString cover() const;
    QString dateText() const;
    QVariantMap document() const { return m_document; }
    QString bodyFailure() const { return m_bodyFailure; }
    // The id asked for: "pId" of the query, the text null without one.
    QString postId() const;

    Q_INVOKABLE void callApi();

signals:
    void queryChanged();
    void changed();

private:
    QCoro::Task<void> load();

    QVariantMap m_query;
    std::optional<BlogPostEntity> m_post;
    QVariantMap m_document;
    QString m_bodyFailure;
};

}  // namespace velmar::empower
