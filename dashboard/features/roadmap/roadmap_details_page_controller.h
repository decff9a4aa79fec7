#pragma once

#include "core/features/roadmap/domain/entities/roadmap_entity.h"

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace velmar::roadmap {

// One roadmap item in its sheet. The description is plain text unless the text classifier finds
// HTML or markdown in it; then the rich-text view draws it (nothing remote loads).
class RoadmapDetailsPageController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The item: a RoadmapEntity, or its map as the home's launch cards hold it.
    Q_PROPERTY(QVariant item READ item WRITE setItem NOTIFY changed REQUIRED)
    // roadmapRow of the item (its keys, modulesLine, badge, previsionShown).
    Q_PROPERTY(QVariant row READ row NOTIFY changed)
    // "plain", "html" or "markdown".
    Q_PROPERTY(QString descriptionFormat READ descriptionFormat NOTIFY changed)
    // updatedAt as dd/MM/yyyy; "" when absent or unreadable.
    Q_PROPERTY(QString updatedText READ updatedText NOTIFY changed)
public:
    explicit RoadmapDetailsPageController(QObject* parent = nullptr) : QObject(parent) {}

    QVariant item() const { return QVariant::fromValue(m_item); }
    void setItem(const QVariant& item);
    QVariantMap row() const;
    QString descriptionFormat() const { return formatOf(m_item.description); }
    QString updatedText() const;

    static QString formatOf(const QString& description);

signals:
    void changed();

private:
    RoadmapEntity m_item;
};

}  // namespace velmar::roadmap
