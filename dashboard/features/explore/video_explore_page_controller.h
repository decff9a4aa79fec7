#pragma once

#include "core/features/_explore/domain/entities/explore_entity.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace velmar::explore {

// "/app/explore/video/:id": the tutorial video with our own controls. The controls appear once
// the video has loaded; a video that cannot load says so once and leaves the progress indicator.
class VideoExplorePageController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant record READ record WRITE setRecord NOTIFY changed REQUIRED)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString source READ source NOTIFY changed)
    // The video has loaded: the player and its controls are shown.
    Q_PROPERTY(bool ready READ ready NOTIFY stateChanged)
    // A failure while playing, shown in the player; "" while none.
    Q_PROPERTY(QString playbackError READ playbackError NOTIFY stateChanged)
    Q_PROPERTY(QVariantList speeds READ speeds CONSTANT)
    Q_PROPERTY(qreal speed READ speed WRITE setSpeed NOTIFY speedChanged)
public:
    explicit VideoExplorePageController(QObject* parent = nullptr);

    QVariant record() const { return QVariant::fromValue(m_item); }
    void setRecord(const QVariant& record);
    QString title() const { return m_item.title; }
    QString source() const { return m_item.content; }
    bool ready() const { return m_ready; }
    QString playbackError() const { return m_playbackError; }
    static QVariantList speeds();
    qreal speed() const { return m_speed; }
    void setSpeed(qreal speed);

    // The player's reports: loaded, or failed with the player's message.
    Q_INVOKABLE void videoLoaded();
    Q_INVOKABLE void videoFailed(const QString& message);
    // "1:05" for 65000 ms; hours when the video has them.
    Q_INVOKABLE static QString timeText(qint64 ms);

signals:
    void changed();
    void stateChanged();
    void speedChanged();

private:
    ExploreEntity m_item;
    bool m_ready = false;
    bool m_failedToLoad = false;
    QString m_playbackError;
    qreal m_speed = 1.0;
};

}  // namespace velmar::explore
