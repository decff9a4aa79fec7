#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace velmar::presenter {

// The file-drop plug-in's events, for the drop targets (positions in window coordinates).
class FileDropEvents : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static FileDropEvents* instance();
    static FileDropEvents* create(QQmlEngine*, QJSEngine*);

signals:
    void dragMoved(qreal x, qreal y);
    void dragExited();
    void dropped(const QStringList& paths, qreal x, qreal y);

private:
    explicit FileDropEvents(QObject* parent = nullptr);
};

}  // namespace velmar::presenter
