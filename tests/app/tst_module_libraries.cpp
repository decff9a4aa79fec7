// The program's QML modules load when the engine first asks for one of their files.
#include "app/module_libraries.h"

#include "tests/support/test_support.h"

#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTest>

using velmar::app::ModuleLibraries;
using velmar::app::ModuleLibrary;

namespace {
// The parent folder stands before its sub-folder here, so a lookup that stopped at the first
// matching prefix would return Velmar/Presenter for a path under Velmar/Presenter/Ui. The last row
// names a library for the load failure test, which expects a warning containing that name.
constexpr ModuleLibrary kTable[] = {
    {"Velmar/Presenter", "libvelmar_presenter.so"},
    {"Velmar/Presenter/Ui", "libvelmar_presenter_ui.so"},
    {"Velmar/App/Games", "libvelmar_app_games.so"},
    {"Velmar/Nowhere", "libvelmar_nowhere.so"},
};

// A new object per call does not undo earlier loads: resources that a loaded library registers
// belong to the whole process. That is why the loading tests below pick different games; sharing
// one would break their opening check that the qmldir is absent.
ModuleLibraries programLibraries() { return ModuleLibraries(ModuleLibraries::programModules(), QStringLiteral(VELMAR_LIBRARY_FOLDER)); }
}  // namespace

class TestModuleLibraries : public QObject {
    Q_OBJECT
private slots:
    void findsTheDeepestModule_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("folder");
        QTest::newRow("page of a module") << "/Velmar/Presenter/VButton.qml" << "Velmar/Presenter";
        QTest::newRow("sub-module over its parent") << "/Velmar/Presenter/Ui/ImageField.qml" << "Velmar/Presenter/Ui";
        QTest::newRow("file in a sub-folder") << "/Velmar/Presenter/icons/menu.svg" << "Velmar/Presenter";
        QTest::newRow("the module's qmldir") << "/Velmar/Presenter/Ui/qmldir" << "Velmar/Presenter/Ui";
        QTest::newRow("the folder itself") << "Velmar/App/Games" << "Velmar/App/Games";
        // Matching has to stop at a folder boundary. "Velmar/PresenterX" shares its first
        // characters with "Velmar/Presenter" but is another folder, and so is "Presenter.1" in the
        // next row.
        QTest::newRow("a name that only starts alike") << "/Velmar/PresenterX/A.qml" << "";
        QTest::newRow("a versioned probe of the engine") << "/Velmar/Presenter.1/qmldir" << "";
        QTest::newRow("outside every module") << "/QtQuick/Controls/qmldir" << "";
    }
    void findsTheDeepestModule() {
        QFETCH(QString, path);
        QFETCH(QString, folder);
        ModuleLibraries libraries(kTable, QStringLiteral(VELMAR_LIBRARY_FOLDER));
        const ModuleLibrary* found = libraries.moduleFor(path);
        // No match gives a null pointer, which is turned into a null QString; that compares equal
        // to the "" of the rows that expect no module.
        QCOMPARE(found ? QString::fromLatin1(found->folder) : QString(), folder);
    }

    void everyModuleOfTheProgramHasItsLibrary() {
        const auto modules = ModuleLibraries::programModules();
        // The lower bound guards the loop: with an empty list it would check nothing and still
        // pass.
        QVERIFY(modules.size() > 50);
        for (const ModuleLibrary& m : modules) {
            QVERIFY2(QFile::exists(QStringLiteral(VELMAR_LIBRARY_FOLDER "/") + QLatin1String(m.file)), m.file);
        }
    }

    // This executable links none of the modules: their files appear only once asked for.
    void askingForAFileLoadsItsModule() {
        ModuleLibraries libraries = programLibraries();
        const QString qmldir = QStringLiteral(":/Velmar/App/Games/TicTacToe/qmldir");
        QVERIFY(!QFile::exists(qmldir));
        const QUrl url(QStringLiteral("qrc:/Velmar/App/Games/TicTacToe/qmldir"));
        // The address comes back unchanged, so loading shows only as a side effect: the qmldir
        // missing two lines earlier now exists.
        QCOMPARE(libraries.intercept(url, QQmlAbstractUrlInterceptor::QmldirFile), url);
        QVERIFY(QFile::exists(qmldir));
        // The module is loaded by now, and asking for another of its files must still report
        // success.
        QVERIFY(libraries.ensureLoadedFor(QStringLiteral("/Velmar/App/Games/TicTacToe/TicTacToeHomeScreen.qml")));
    }

    void askingForAPictureLoadsItsModule() {
        ModuleLibraries libraries = programLibraries();
        // The resource path follows the provider name, so this address leads to the same module as
        // qrc:/Velmar/App/Games/Game2048/qmldir.
        const QUrl picture(QStringLiteral("image://picture/Velmar/App/Games/Game2048/qmldir"));
        QVERIFY(!QFile::exists(QStringLiteral(":/Velmar/App/Games/Game2048/qmldir")));
        QCOMPARE(libraries.intercept(picture, QQmlAbstractUrlInterceptor::UrlString), picture);
        QVERIFY(QFile::exists(QStringLiteral(":/Velmar/App/Games/Game2048/qmldir")));
        // Another provider's address names no resource.
        const QUrl other(QStringLiteral("image://netimage/Velmar/App/Games/WhoAmI/qmldir"));
        QCOMPARE(libraries.intercept(other, QQmlAbstractUrlInterceptor::UrlString), other);
        QVERIFY(!QFile::exists(QStringLiteral(":/Velmar/App/Games/WhoAmI/qmldir")));
    }

    void anImportInQmlLoadsTheModuleAndWhatItImports() {
        ModuleLibraries libraries = programLibraries();
        QVERIFY(!QFile::exists(QStringLiteral(":/Velmar/App/Games/Wordle/qmldir")));
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        // The interceptor has to be in place before setData, which resolves the imports and so
        // asks for the module's qmldir.
        engine.addUrlInterceptor(&libraries);
        QQmlComponent component(&engine);
        component.setData("import QtQml\nimport Velmar.App.Games.Wordle\nQtObject {}\n", QUrl(QStringLiteral("file:///probe.qml")));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        engine.removeUrlInterceptor(&libraries);
    }

    void aMissingLibraryLeavesTheAddressAsItWas() {
        ModuleLibraries libraries(kTable, QStringLiteral(VELMAR_LIBRARY_FOLDER));
        // Must come before the load attempt. QTest also fails the test if the announced warning
        // does not appear.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("libvelmar_nowhere")));
        const QUrl url(QStringLiteral("qrc:/Velmar/Nowhere/Page.qml"));
        QCOMPARE(libraries.intercept(url, QQmlAbstractUrlInterceptor::QmlFile), url);
        QVERIFY(!libraries.ensureLoadedFor(QStringLiteral("/Velmar/Elsewhere/Page.qml")));
    }
};

VELMAR_TEST_MAIN(TestModuleLibraries)
#include "tst_module_libraries.moc"
