#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QVariantList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QQmlEngine;
class QQuickWindow;

namespace velmar::plugins {

// One question to the user: which file(s) to open, where to save, which folder.
struct FileDialogRequest {
    enum class Mode { OpenFile, OpenFiles, SaveFile, Folder };
    Mode mode = Mode::OpenFile;
    QString title;
    QStringList nameFilters;  // "Imagens (*.png *.jpg)"
    QString folder;           // starting folder, empty for the default
    QString suggestedName;    // save dialogs
    QString acceptLabel;
};

// The answer: the chosen local paths (empty when the user cancelled).
using FileDialogRunner = std::function<QCoro::Task<QStringList>(FileDialogRequest)>;

// Shows Qt Quick Dialogs' file and folder dialogs over the program's window. The host runs a
// QGuiApplication, so the widget dialogs are not an option; the Quick dialogs need only the
// engine and the window the plug-ins receive.
class QuickFileDialogs {
public:
    QuickFileDialogs(QQmlEngine* engine, QQuickWindow* window);
    QCoro::Task<QStringList> run(FileDialogRequest request);

private:
    QPointer<QQmlEngine> m_engine;
    QPointer<QQuickWindow> m_window;
    std::optional<bool> m_partsPresent;  // looked up at the first dialog
};

// Receives the dialog's answer from QML.
class DialogWaiter : public QObject {
    Q_OBJECT
public:
    QVariantList paths;
public slots:
    void finish(const QVariant& chosen) {
        paths = chosen.toList();
        emit finished();
    }
signals:
    void finished();
};

// "Imagens (*.png *.jpg)" from a label and extensions ("png", ".jpg" or "*.jpg").
QString nameFilter(const QString& label, const QStringList& extensions);

}  // namespace velmar::plugins
