#include "plugins/file_selector/file_dialogs.h"

#include "plugins/common/plugin_base.h"

#include <QCoro/QCoroSignal>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>

namespace velmar::plugins {

namespace {

const char kDialogQml[] = R"(
import QtQuick
import QtQuick.Dialogs
Item {
    id: root
    property int mode: 0
    property string title
    property var nameFilters: []
    property url folder
    property string suggestedName
    property string acceptLabel
    property var parentWindow
    signal done(var paths)
    function open() { (mode === 3 ? folderDialog : fileDialog).open() }
    FileDialog {
        id: fileDialog
        parentWindow: root.parentWindow
        title: root.title
        nameFilters: root.nameFilters.length ? root.nameFilters : []
        currentFolder: root.folder
        selectedFile: root.suggestedName !== "" ? root.folder + "/" + root.suggestedName : ""
        acceptLabel: root.acceptLabel
        fileMode: root.mode === 1 ? FileDialog.OpenFiles : root.mode === 2 ? FileDialog.SaveFile : FileDialog.OpenFile
        onAccepted: root.done(root.mode === 1 ? selectedFiles : [selectedFile])
        onRejected: root.done([])
    }
    FolderDialog {
        id: folderDialog
        parentWindow: root.parentWindow
        title: root.title
        currentFolder: root.folder
        acceptLabel: root.acceptLabel
        onAccepted: root.done([selectedFolder])
        onRejected: root.done([])
    }
}
)";

}  // namespace

QString nameFilter(const QString& label, const QStringList& extensions) {
    QStringList patterns;
    for (QString ext : extensions) {
        while (ext.startsWith(u'*') || ext.startsWith(u'.')) ext.remove(0, 1);
        if (!ext.isEmpty()) patterns.append(QStringLiteral("*.") + ext);
    }
    if (patterns.isEmpty()) return {};
    return (label.isEmpty() ? QStringLiteral("Arquivos") : label) + QStringLiteral(" (") + patterns.join(u' ') + u')';
}

QuickFileDialogs::QuickFileDialogs(QQmlEngine* engine, QQuickWindow* window) : m_engine(engine), m_window(window) {}

QCoro::Task<QStringList> QuickFileDialogs::run(FileDialogRequest request) {
    if (!m_engine || !m_window)
        throw ChannelError(QStringLiteral("no_window"), QStringLiteral("Não há janela para mostrar a seleção de arquivos."));
    QQmlComponent component(m_engine);
    component.setData(kDialogQml, QUrl(QStringLiteral("qrc:/velmar/file_dialogs.qml")));
    QVariantMap props{{QStringLiteral("mode"), int(request.mode)},
                      {QStringLiteral("title"), request.title},
                      {QStringLiteral("nameFilters"), request.nameFilters},
                      {QStringLiteral("suggestedName"), request.suggestedName},
                      {QStringLiteral("acceptLabel"), request.acceptLabel},
                      {QStringLiteral("parentWindow"), QVariant::fromValue<QObject*>(m_window.data())}};
    if (!request.folder.isEmpty()) props.insert(QStringLiteral("folder"), QUrl::fromLocalFile(request.folder));
    QPointer<QObject> dialog = component.createWithInitialProperties(props);
    if (!dialog)
        throw ChannelError(QStringLiteral("dialog"), QStringLiteral("Não foi possível abrir a seleção de arquivos."));
    QQmlEngine::setObjectOwnership(dialog, QQmlEngine::CppOwnership);
    dialog->setParent(m_window->contentItem());

    // The answer arrives as a signal; wait for it without blocking the event loop.
    DialogWaiter waiter;
    QObject::connect(dialog, SIGNAL(done(QVariant)), &waiter, SLOT(finish(QVariant)));
    QMetaObject::invokeMethod(dialog, "open");
    auto wait = qCoro(&waiter, &DialogWaiter::finished);
    co_await std::move(wait);
    if (dialog) dialog->deleteLater();
    QStringList chosen;
    for (const QVariant& v : waiter.paths) {
        const QUrl url = v.toUrl();
        const QString path = url.isLocalFile() ? url.toLocalFile() : QString();
        if (!path.isEmpty()) chosen.append(path);
    }
    co_return chosen;
}

}  // namespace velmar::plugins

#include "moc_file_dialogs.cpp"
