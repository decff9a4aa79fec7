/*
 * Covers the plugins for picking, selecting and dropping files and for recording audio, with the
 * user and the hardware replaced where possible. The picker and the selector receive a lambda that
 * records the FileDialogRequest and returns prepared paths, so those slots check the request built
 * and the treatment of the answer. QuickFileDialogs runs Qt's real dialog in a window: a slot
 * starts the coroutine, waits for the popup, inspects its items and rejects it so that the
 * coroutine can finish. Drops are events sent by hand, and a probe function stands in for the
 * microphone check.
 */
#include "tests/support/test_support.h"

#include "plugins/audio_recording/audio_recording_plugin.h"
#include "plugins/file_drop/file_drop_plugin.h"
#include "plugins/file_picker/file_picker_plugin.h"
#include "plugins/file_selector/file_dialogs.h"
#include "plugins/file_selector/file_selector_plugin.h"
#include "tests/support/drawn_corners.h"

#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMimeData>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

using namespace velmar;
using namespace velmar::plugins;

namespace {
// Stands in for a dialog that has already been answered. The list is taken by value so that the
// coroutine frame owns it; a reference would point at the caller's temporary.
QCoro::Task<QStringList> answer(QStringList paths) { co_return paths; }

// Looks the popup up by class name because its class belongs to Qt's private implementation.
// Returns null until the dialog exists, so callers poll and test the pointer before reading a
// property.
QObject* fileDialogOf(QQuickWindow* window) {
    for (QObject* child : window->findChildren<QObject*>(Qt::FindDirectChildrenOnly))
        if (child->inherits("QQuickFileDialogImpl")) return child;
    return nullptr;
}

}  // namespace

class TestPluginsMedia : public QObject {
    Q_OBJECT
private slots:
    // The picker keeps only files of the asked types and reads them when asked to.
    void pickerFiltersAndReads() {
        QTemporaryDir dir;
        const QString png = test::writeFile(dir, "capa.PNG", "png-bytes");
        const QString txt = test::writeFile(dir, "notas.txt", "text");
        FileDialogRequest asked;
        FilePickerPlugin picker([&](FileDialogRequest r) { asked = r; return answer({txt, png}); });
        const QVariant out = test::await(picker.handle("pickFiles", QVariantMap{{"type", "custom"},
            {"allowedExtensions", QStringList{"jpg", "png"}}, {"allowMultiple", true}, {"withData", true}}));
        QCOMPARE(asked.mode, FileDialogRequest::Mode::OpenFiles);
        // Extensions arrive without a dot and are joined into a single filter.
        QCOMPARE(asked.nameFilters, QStringList{"Arquivos (*.jpg *.png)"});
        const QVariantList files = out.toList();
        // Only capa.PNG is left: it matches "png" although its case differs, while notas.txt is
        // dropped.
        QCOMPARE(files.size(), 1);
        const QVariantMap file = files.first().toMap();
        QCOMPARE(file.value("name").toString(), "capa.PNG");
        QCOMPARE(file.value("size").toLongLong(), 9);
        QCOMPARE(file.value("bytes").toByteArray(), QByteArray("png-bytes"));
    }

    void pickerCancelledAndTooLarge() {
        QTemporaryDir dir;
        const QString big = test::writeFile(dir, "grande.png", QByteArray(100, 'x'));
        // An empty list is how a dialog reports cancelling. The picker turns it into an invalid
        // value, not into an empty list of files.
        FilePickerPlugin cancelled([](FileDialogRequest) { return answer({}); });
        QVERIFY(!test::await(cancelled.handle("pickFiles", QVariantMap{})).isValid());
        FilePickerPlugin picker([&](FileDialogRequest) { return answer({big}); });
        // The file has 100 bytes and the limit is 10, so the call must fail as a whole and not
        // return shortened data.
        QVERIFY(!test::failureOf(picker.handle("pickFiles", QVariantMap{{"withData", true}, {"maxBytes", 10}})).isEmpty());
    }

    void selectorAnswers_data() {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QStringList>("chosen");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("open") << "openFile" << QStringList{"/tmp/a.pdf"} << QVariant("/tmp/a.pdf");
        // A cancelled single choice answers an invalid value, which a caller can tell from an
        // empty path.
        QTest::newRow("open cancelled") << "openFile" << QStringList{} << QVariant();
        QTest::newRow("save") << "getSavePath" << QStringList{"/tmp/recibo.png"} << QVariant("/tmp/recibo.png");
        QTest::newRow("many") << "openFiles" << QStringList{"/a", "/b"} << QVariant(QStringList{"/a", "/b"});
    }
    void selectorAnswers() {
        QFETCH(QString, method);
        QFETCH(QStringList, chosen);
        QFETCH(QVariant, expected);
        FileDialogRequest asked;
        FileSelectorPlugin selector([&](FileDialogRequest r) { asked = r; return answer(chosen); });
        // The same arguments go to each method, which shows that the suggested name is passed on
        // for saving and ignored for opening.
        const QVariant out = test::await(selector.handle(method, QVariantMap{{"suggestedName", "recibo.png"},
            {"acceptedTypeGroups", QVariantList{QVariantMap{{"label", "Imagens"}, {"extensions", QStringList{".png", "*.jpg"}}}}}}));
        QCOMPARE(out, expected);
        // Both ways of writing an extension, ".png" and "*.jpg", come out as the same kind of
        // pattern.
        QCOMPARE(asked.nameFilters, QStringList{"Imagens (*.png *.jpg)"});
        QCOMPARE(asked.suggestedName, method == "getSavePath" ? QString("recibo.png") : QString());
    }

    // Where Qt's own file dialog cannot be built (a module it is made of is missing), opening
    // one is a clear error, not the crash Qt meets when it opens the half-built dialog.
    void fileDialogWithoutItsPartsIsAnError() {
        // The system's QML modules, all but the folder list Qt's file dialog reads folders with.
        QTemporaryDir imports;
        // Builds a replacement import folder out of links. Other top-level modules are linked
        // whole, but Qt is rebuilt by hand, since a link to all of it would bring folderlistmodel
        // along.
        const QDir system(QLibraryInfo::path(QLibraryInfo::QmlImportsPath));
        for (const QString& entry : system.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (entry != "Qt") {
                QVERIFY(QFile::link(system.filePath(entry), imports.filePath(entry)));
                continue;
            }
            // The parent folders must exist as real folders before links can be made inside them.
            QDir(imports.path()).mkpath("Qt/labs");
            const QDir labs(system.filePath("Qt/labs"));
            for (const QString& module : labs.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
                if (module != "folderlistmodel") QVERIFY(QFile::link(labs.filePath(module), imports.filePath("Qt/labs/" + module)));
        }
        QQmlEngine engine;
        // Replaces the import list and does not add to it; with addImportPath the engine would
        // still find the module in the system's folder.
        engine.setImportPathList({imports.path()});
        QQuickWindow window;
        QuickFileDialogs dialogs(&engine, &window);
        try {
            // A failure inside the coroutine is thrown again here, so the QFAIL below is reached
            // only when the dialog answered normally.
            test::await(dialogs.run(FileDialogRequest{}));
            QFAIL("the dialog opened without its parts");
        } catch (const ChannelError& e) {
            QCOMPARE(e.message(), QStringLiteral("Não foi possível abrir a seleção de arquivos."));
        }
    }

    // Qt's own file dialog (there is no system one here) opens in the home folder, speaks
    // Portuguese, offers all files when asked for no type, writes its buttons as given and takes
    // the window's theme, its folder bar and list too; cancelling it answers no file.
    void fileDialogOpensAtHomeInPortuguese_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void fileDialogOpensAtHomeInPortuguese() {
        QFETCH(bool, dark);
        QQmlEngine engine;
        QQmlComponent themed(&engine);
        // The property is required, so it has to be given while the window is created, as
        // createWithInitialProperties does below. The theme hangs on it.
        themed.setData(QByteArrayLiteral("import QtQuick\nimport QtQuick.Controls.Material\n"
                                         "Window { width: 900; height: 700; Material.theme: dark ? Material.Dark : Material.Light;"
                                         " required property bool dark }"), QUrl());
        // The caller owns the created object. Declared after the engine, the window is destroyed
        // before it.
        std::unique_ptr<QObject> made(themed.createWithInitialProperties({{"dark", dark}}));
        auto* window = qobject_cast<QQuickWindow*>(made.get());
        QVERIFY2(window, qPrintable(themed.errorString()));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QuickFileDialogs dialogs(&engine, window);
        // Empty until the dialog answers, which keeps "not answered yet" apart from the empty list
        // that cancelling gives.
        std::optional<QStringList> answered;
        // The lambda needs a name: a coroutine lambda reads its captures from the lambda object,
        // so calling a temporary would leave them dangling once it suspends.
        auto asking = [&]() -> QCoro::Task<void> { answered = co_await dialogs.run(FileDialogRequest{}); };
        auto task = asking();
        // Polls while the event loop runs, because the coroutine is suspended and the dialog opens
        // meanwhile.
        QTRY_VERIFY(fileDialogOf(window) && fileDialogOf(window)->property("opened").toBool());
        QObject* popup = fileDialogOf(window);
        QCOMPARE(popup->property("currentFolder").toUrl(), QUrl::fromLocalFile(QDir::homePath()));
        auto* content = popup->property("contentItem").value<QQuickItem*>();
        QVERIFY(content && content->parentItem());
        QStringList texts;
        QList<QQuickItem*> shown;
        // Starts at the parent of the content item, so that items beside the content, such as the
        // buttons, are collected too.
        test::collectShown(content->parentItem(), shown);
        // Items without a text property only add an empty string, which does no harm to the
        // searches below.
        for (const QQuickItem* item : std::as_const(shown)) texts << item->property("text").toString();
        QVERIFY2(texts.contains("Cancelar") && texts.contains("Filtro") && texts.contains("Todos os arquivos (*)"),
                 qPrintable(texts.join(" | ")));
        QCOMPARE(test::capitalisedLabelProblems(content->parentItem()), QStringList());

        // The dialog's face and its folder bar are dark in the dark theme, light in the light one,
        // and every word on them stands out.
        const auto colourOf = [](QObject* control) {
            auto* face = control ? control->property("background").value<QObject*>() : nullptr;
            return face ? face->property("color").value<QColor>() : QColor();
        };
        QObject* folderBar = nullptr;
        for (QQuickItem* item : std::as_const(shown))
            if (item->inherits("QQuickFolderBreadcrumbBar")) folderBar = item;
        for (const QColor& face : {colourOf(popup), colourOf(folderBar)}) {
            QVERIFY(face.isValid());
            // A lightness under 0.5 counts as dark and has to agree with the row: true for "dark",
            // false for "light".
            QCOMPARE(face.lightnessF() < 0.5, dark);
        }
        const qreal faceLightness = colourOf(popup).lightnessF();
        for (const QQuickItem* item : std::as_const(shown)) {
            const QColor ink = item->property("color").value<QColor>();
            if (!item->inherits("QQuickText") || item->property("text").toString().isEmpty()) continue;
            // Compares lightness with the dialog's face, also for words on the folder bar. With a
            // face at 0.1, for example, the ink has to be above 0.45.
            QVERIFY2(qAbs(ink.lightnessF() - faceLightness) > 0.35,
                     qPrintable(item->property("text").toString() + " " + ink.name()));
        }
        // Called by name since the class is private to Qt. Rejecting also lets the coroutine
        // finish before the locals it refers to are destroyed.
        QMetaObject::invokeMethod(popup, "reject");
        QTRY_VERIFY(answered.has_value());
        QCOMPARE(*answered, QStringList());
    }

    // The button that takes the chosen file says what the dialog does: a save dialog saves.
    void fileDialogAcceptButton_data() {
        QTest::addColumn<FileDialogRequest::Mode>("mode");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("shown");
        // An empty label means that none was asked for, so the mode decides the text; the last row
        // shows that a given label wins over it.
        QTest::newRow("open") << FileDialogRequest::Mode::OpenFile << "" << "Abrir";
        QTest::newRow("open many") << FileDialogRequest::Mode::OpenFiles << "" << "Abrir";
        QTest::newRow("save") << FileDialogRequest::Mode::SaveFile << "" << "Salvar";
        QTest::newRow("save, label asked") << FileDialogRequest::Mode::SaveFile << "Exportar" << "Exportar";
    }
    void fileDialogAcceptButton() {
        QFETCH(FileDialogRequest::Mode, mode);
        QFETCH(QString, asked);
        QFETCH(QString, shown);
        QQmlEngine engine;
        QQuickWindow window;
        window.resize(900, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QuickFileDialogs dialogs(&engine, &window);
        FileDialogRequest request;
        request.mode = mode;
        // Only the save rows suggest a file name; the open rows leave it empty.
        request.suggestedName = mode == FileDialogRequest::Mode::SaveFile ? QStringLiteral("layout.json") : QString();
        request.acceptLabel = asked;
        std::optional<QStringList> answered;
        auto asking = [&]() -> QCoro::Task<void> { answered = co_await dialogs.run(request); };
        auto task = asking();
        QTRY_VERIFY(fileDialogOf(&window) && fileDialogOf(&window)->property("opened").toBool());
        QObject* popup = fileDialogOf(&window);
        QList<QQuickItem*> items;
        test::collectShown(popup->property("contentItem").value<QQuickItem*>()->parentItem(), items);
        QStringList buttons;
        // Looks only at buttons inside a button box, so the same word elsewhere in the dialog
        // cannot satisfy the check.
        for (QQuickItem* box : std::as_const(items)) {
            if (!box->inherits("QQuickDialogButtonBox")) continue;
            QList<QQuickItem*> inBox;
            test::collectShown(box, inBox);
            for (const QQuickItem* item : std::as_const(inBox))
                if (item->inherits("QQuickAbstractButton")) buttons << item->property("text").toString();
        }
        QVERIFY2(buttons.contains(shown), qPrintable(buttons.join(" | ")));
        QVERIFY2(buttons.contains("Cancelar"), qPrintable(buttons.join(" | ")));
        // The popup has to be closed before the slot returns, because the suspended coroutine
        // still refers to request and answered.
        QMetaObject::invokeMethod(popup, "reject");
        QTRY_VERIFY(answered.has_value());
    }

    // Drags of local files become channel events with the window position; others pass by.
    void dropsBecomeEvents() {
        QQuickWindow window;
        window.resize(300, 200);
        embedding::MethodChannel channel("file_drop_test");
        FileDropPlugin plugin(&channel, &window);
        QSignalSpy events(&channel, &embedding::MethodChannel::eventReceived);

        QMimeData files;
        // One local file and one web address in the same drag: only the local one may appear in
        // the reported paths.
        files.setUrls({QUrl::fromLocalFile("/tmp/foto.jpg"), QUrl("https://example.org/x.png")});
        QDragEnterEvent enter(QPoint(10, 20), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
        // sendEvent delivers before it returns, so the events can be counted at the end without
        // waiting.
        QCoreApplication::sendEvent(&window, &enter);
        QDropEvent drop(QPointF(40, 50), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &drop);
        QMimeData text;
        text.setText("só texto");
        QDropEvent other(QPointF(1, 1), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &other);

        // The file drag gives one event on entering and one on dropping; the drop that holds only
        // text adds none.
        QCOMPARE(events.count(), 2);
        QCOMPARE(events.at(0).at(0).toString(), "dragEntered");
        QCOMPARE(events.at(1).at(0).toString(), "dropped");
        // Argument 0 of the signal is the event name and argument 1 its data.
        const QVariantMap payload = events.at(1).at(1).toMap();
        QCOMPARE(payload.value("paths").toStringList(), QStringList{"/tmp/foto.jpg"});
        // The position is that of the drop at 40, not of the earlier enter event at 10.
        QCOMPARE(payload.value("x").toReal(), 40.0);
    }

    // Recordings go only to the plug-in's private folder.
    void recordingPaths() {
        AudioRecordingPlugin recorder;
        const QString path = test::await(recorder.handle("temporaryPath", {})).toString();
        const QFileInfo folder(recorder.privateFolder());
        QVERIFY(path.startsWith(folder.absoluteFilePath() + "/audio_"));
        QVERIFY(path.endsWith(".m4a"));
        // Passes only when none of the three masked bits is set: reading by group, and reading or
        // writing by others.
        QCOMPARE(folder.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther), QFile::Permissions());
        // Reports a microphone, so the refusal below cannot be caused by a missing one.
        recorder.setMicrophoneProbe([] { return true; });
        // The file name has the usual form but the folder is another one, so the folder alone must
        // lead to the refusal.
        QCOMPARE(test::failureOf(recorder.handle("start", QVariantMap{{"path", "/tmp/audio_1.m4a"}})),
                 "Local de gravação não permitido.");
        // Stopping while nothing is being recorded answers an invalid value and is not an error.
        QVERIFY(!test::await(recorder.handle("stop", {})).isValid());
    }

    void noMicrophoneIsAClearError() {
        AudioRecordingPlugin recorder;
        recorder.setMicrophoneProbe([] { return false; });
        QCOMPARE(test::failureOf(recorder.handle("hasPermission", {})), "Nenhum microfone foi encontrado neste computador.");
        // A path can be asked for without a microphone, so the failure below belongs to start and
        // not to the path.
        const QString path = test::await(recorder.handle("temporaryPath", {})).toString();
        QCOMPARE(test::failureOf(recorder.handle("start", QVariantMap{{"path", path}})),
                 "Nenhum microfone foi encontrado neste computador.");
        // Neither asking for the path nor the refused start may leave a file behind.
        QVERIFY(!QFile::exists(path));
    }
};

VELMAR_TEST_MAIN(TestPluginsMedia)
#include "tst_plugins_media.moc"
