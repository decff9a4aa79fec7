#include "plugins/file_selector/file_dialogs.h"

#include "plugins/common/plugin_base.h"

#include <QCoro/QCoroSignal>
#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QLibraryInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlFileSelector>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTranslator>
#include <QUrl>

#include <memory>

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
    function open() {
        if (mode === 3) { folderDialog.open(); return }
        // Only a suggested name is set: Qt warns about an empty one.
        if (suggestedName !== "") fileDialog.selectedFile = folder + "/" + suggestedName
        fileDialog.open()
    }
    FileDialog {
        id: fileDialog
        parentWindow: root.parentWindow
        title: root.title
        nameFilters: root.nameFilters
        currentFolder: root.folder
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

// What Qt's own (non-native) file dialog is built from. Without one of these modules Qt fails to
// build it and then crashes on open, so the dialog is refused with a message instead.
const char kQuickDialogParts[] = R"(
import QtQuick
import QtQuick.Dialogs.quickimpl
import Qt.labs.folderlistmodel
QtObject {}
)";

bool quickDialogPartsPresent(QQmlEngine* engine) {
    QQmlComponent probe(engine);
    probe.setData(kQuickDialogParts, QUrl(QStringLiteral("qrc:/velmar/file_dialog_parts.qml")));
    if (probe.isError()) return false;
    std::unique_ptr<QObject> made(probe.create());
    return made != nullptr;
}

// Qt's dialog comes in one variant per style, chosen by a file selector ("+Material/FileDialog.qml").
// The embedding's plain engine has none, so Qt would draw the plain variant, coloured by the
// palette and blind to the window's Material theme.
void selectDialogsOfTheStyle(QQmlEngine* engine) {
    if (engine->findChild<QQmlFileSelector*>(QString(), Qt::FindDirectChildrenOnly)) return;
    new QQmlFileSelector(engine, engine);
}

// Qt's own file dialog is a popup of the window, outside the pages: the style would write its
// buttons in capitals ("CANCEL"), as the pages' own labels are not.
void writeDialogLabelsAsGiven(QQuickWindow* window) {
    for (QObject* popup : window->findChildren<QObject*>(Qt::FindDirectChildrenOnly)) {
        if (!popup->inherits("QQuickFileDialogImpl") && !popup->inherits("QQuickFolderDialogImpl")) continue;
        QFont font = popup->property("font").value<QFont>();
        font.setCapitalization(QFont::MixedCase);
        popup->setProperty("font", font);
    }
}

// Qt's catalogue has no words for the labels its Quick file dialog draws itself.
class QuickDialogWords : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        if (qstrcmp(context, "FileDialog") != 0) return {};
        if (qstrcmp(source, "Filter") == 0) return QStringLiteral("Filtro");
        if (qstrcmp(source, "File name") == 0) return QStringLiteral("Nome do arquivo");
        return {};
    }
};

// Qt's file dialog speaks Qt's words ("Cancel", "Open", "Filter"); the program speaks Brazilian
// Portuguese, so Qt's catalogue for it is loaded with the first dialog.
void loadQtPortuguese() {
    static QTranslator* loaded = nullptr;
    if (loaded) return;
    loaded = new QTranslator(QCoreApplication::instance());
    if (loaded->load(QStringLiteral("qt_pt_BR"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(loaded);
    QCoreApplication::installTranslator(new QuickDialogWords(QCoreApplication::instance()));
}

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
    if (!m_partsPresent) m_partsPresent = quickDialogPartsPresent(m_engine);
    if (!*m_partsPresent)
        throw ChannelError(QStringLiteral("dialog"), QStringLiteral("Não foi possível abrir a seleção de arquivos."));
    QQmlComponent component(m_engine);
    component.setData(kDialogQml, QUrl(QStringLiteral("qrc:/velmar/file_dialogs.qml")));
    QVariantMap props{{QStringLiteral("mode"), int(request.mode)},
                      {QStringLiteral("title"), request.title},
                      // Without a filter Qt leaves its filter list empty beside the label.
                      {QStringLiteral("nameFilters"), request.nameFilters.isEmpty()
                           ? QStringList{QStringLiteral("Todos os arquivos (*)")} : request.nameFilters},
                      {QStringLiteral("suggestedName"), request.suggestedName},
                      // Qt's dialog has one accept button, "Abrir", in every mode; saving says so.
                      {QStringLiteral("acceptLabel"),
                       !request.acceptLabel.isEmpty() || request.mode != FileDialogRequest::Mode::SaveFile
                           ? request.acceptLabel : QStringLiteral("Salvar")},
                      {QStringLiteral("parentWindow"), QVariant::fromValue<QObject*>(m_window.data())}};
    // Without a folder Qt starts in the program's working folder; people expect their home.
    const QString folder = request.folder.isEmpty() ? QDir::homePath() : request.folder;
    props.insert(QStringLiteral("folder"), QUrl::fromLocalFile(folder));
    loadQtPortuguese();
    selectDialogsOfTheStyle(m_engine);
    QPointer<QObject> dialog = component.createWithInitialProperties(props);
    if (!dialog)
        throw ChannelError(QStringLiteral("dialog"), QStringLiteral("Não foi possível abrir a seleção de arquivos."));
    QQmlEngine::setObjectOwnership(dialog, QQmlEngine::CppOwnership);
    dialog->setParent(m_window->contentItem());

    // The answer arrives as a signal; wait for it without blocking the event loop.
    DialogWaiter waiter;
    QObject::connect(dialog, SIGNAL(done(QVariant)), &waiter, SLOT(finish(QVariant)));
    QMetaObject::invokeMethod(dialog, "open");
    writeDialogLabelsAsGiven(m_window);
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
