#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace velmar::presenter {

// New private files (unique, mode 0600) for camera photos and videos.
class CaptureHelper : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit CaptureHelper(QObject* parent = nullptr) : QObject(parent) {}
    Q_INVOKABLE QString newPhotoPath() const;
    Q_INVOKABLE QUrl newVideoUrl() const;
};

}  // namespace velmar::presenter
