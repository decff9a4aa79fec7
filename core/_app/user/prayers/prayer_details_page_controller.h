#pragma once

#include "core/features/prayer/domain/entities/prayer.h"
#include "core/shared/presenter/state/page_controller.h"

#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace velmar::member {

// One of the member's prayer requests: its visibility can be changed and saved, or the request
// removed. Closes with the saved Prayer, true after a removal, nothing after a failure.
class PrayerDetailsPageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // The Prayer passed with the navigation.
    Q_PROPERTY(QVariant record READ record WRITE setRecord NOTIFY recordChanged REQUIRED)
    Q_PROPERTY(QString title READ title NOTIFY recordChanged)
    Q_PROPERTY(QString description READ description NOTIFY recordChanged)
    // The request's church as a map, for its card.
    Q_PROPERTY(QVariantMap church READ church NOTIFY recordChanged)
    // The visibility being edited; nothing is sent until saveVisibility().
    Q_PROPERTY(bool visibility READ visibility WRITE setVisibility NOTIFY visibilityChanged)
public:
    explicit PrayerDetailsPageController(QObject* parent = nullptr);

    QVariant record() const { return QVariant::fromValue(m_prayer); }
    void setRecord(const QVariant& record);
    QString title() const { return m_prayer.title; }
    QString description() const { return m_prayer.description; }
    QVariantMap church() const;
    bool visibility() const { return m_visibility; }
    void setVisibility(bool on);

    // "Atualizar visibilidade".
    Q_INVOKABLE void saveVisibility();
    // The removal, once the member has confirmed it.
    Q_INVOKABLE void remove();

signals:
    void recordChanged();
    void visibilityChanged();

private:
    Prayer m_prayer;
    bool m_visibility = false;
};

}  // namespace velmar::member
