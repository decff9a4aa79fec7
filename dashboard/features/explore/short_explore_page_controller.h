#pragma once

#include "core/features/_explore/domain/entities/explore_entity.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace velmar::explore {

// "/app/explore/short/:id": one full-screen story of the short's video. The story lasts the
// item's duration (its video's own length when the duration is 0) and then goes back; a
// vertical swipe or the close button go back at once; a video that fails says so and goes back.
class ShortExplorePageController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant record READ record WRITE setRecord NOTIFY changed REQUIRED)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString source READ source NOTIFY changed)
    // The story's length in ms; 0 until known (a duration of 0 waits for the video's length).
    Q_PROPERTY(int storyMs READ storyMs NOTIFY storyMsChanged)
public:
    static constexpr qreal kSwipeDistance = 80;  // a vertical drag this long leaves

    explicit ShortExplorePageController(QObject* parent = nullptr);

    QVariant record() const { return QVariant::fromValue(m_item); }
    void setRecord(const QVariant& record);
    QString title() const { return m_item.title; }
    QString source() const { return m_item.content; }
    int storyMs() const { return m_storyMs; }

    // The player learned the video's length.
    Q_INVOKABLE void videoLength(qint64 ms);
    Q_INVOKABLE void storyEnded();
    // A drag on the story ended after moving (dx, dy).
    Q_INVOKABLE void dragEnded(qreal dx, qreal dy);
    Q_INVOKABLE void videoFailed();
    Q_INVOKABLE void close();

    static bool isVerticalSwipe(qreal dx, qreal dy);

signals:
    void changed();
    void storyMsChanged();

private:
    ExploreEntity m_item;
    int m_storyMs = 0;
    bool m_closed = false;
};

}  // namespace velmar::explore
