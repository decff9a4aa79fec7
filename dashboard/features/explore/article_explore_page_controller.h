#pragma once

#include "core/features/_explore/domain/entities/explore_entity.h"

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace velmar::explore {

// "/app/explore/article/:id": the article passed with the navigation, its body converted from
// the document its content holds.
class ArticleExplorePageController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant record READ record WRITE setRecord NOTIFY changed REQUIRED)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString cover READ cover NOTIFY changed)
    // createdAt as dd/MM/yyyy; "" when absent or unreadable.
    Q_PROPERTY(QString dateText READ dateText NOTIFY changed)
    // The converted document; empty when the content is no document (see bodyFailure).
    Q_PROPERTY(QVariantMap document READ document NOTIFY changed)
    // "" when the body converted; otherwise the text shown in its place.
    Q_PROPERTY(QString bodyFailure READ bodyFailure NOTIFY changed)
public:
    explicit ArticleExplorePageController(QObject* parent = nullptr);

    QVariant record() const { return QVariant::fromValue(m_item); }
    void setRecord(const QVariant& record);
    QString title() const { return m_item.title; }
    QString cover() const { return m_item.cover; }
    QString dateText() const;
    QVariantMap document() const { return m_document; }
    QString bodyFailure() const { return m_bodyFailure; }

signals:
    void changed();

private:
    ExploreEntity m_item;
    QVariantMap m_document;
    QString m_bodyFailure;
};

}  // namespace velmar::explore
