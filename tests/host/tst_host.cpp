/*
 * Tests the desktop program from inside and from outside. Some tests call the host code in this
 * process: plug-in registration, loading on demand, the main window, raster threads and the search
 * for a shown item. Others start the built files or command-line tools as child processes and
 * judge them by exit code, output and the files they leave. Environment variables steer the child
 * runs, and the window frame passes between runs through a settings file this process also opens,
 * so tests that rely on it clear it first. Plug-ins are registered once, before the first test.
 */
#include "tests/support/mapped_libraries.h"
#include "tests/support/test_support.h"

#include "embedding/view_controller.h"
#include "host/main_window.h"
#include "host/register_generated_plugins.h"
#include "host/shown_item.h"
#include "host/software_raster.h"
#include "tests/support/test_registry.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QRegularExpression>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QSGRendererInterface>
#include <QThreadPool>

#include <csignal>

using namespace velmar;

namespace {
// The fixed names and order the program's plug-ins are registered under.
const char* const kExpectedPlugins[] = {
    "app_settings",   "audio_session", "network_status",  "file_drop",     "device_info",
    "dynamic_color",  "file_picker",   "file_selector",   "cloud_analytics", "cloud_core",
    "crash_reporting", "push_messaging", "web_view",      "secure_store",  "text_to_speech",
    "geolocation",    "audio_playback", "local_auth",     "microphone_stream", "code_scanner",
    "app_info",       "standard_paths", "pdf_renderer",   "audio_recording", "share_sheet",
    "preferences",    "sqlite",        "link_opener",     "video_playback", "keep_awake",
};

// Each call opens the settings afresh, so it sees what a finished child run wrote. When the
// returned object is destroyed its changes are written out; windowState().clear() has therefore
// reached the file by the end of its statement, before a program is started.
QSettings windowState() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Velmar"),
                     QStringLiteral("window-state"));
}

// Runs the program until it closes its window after the first frame.
int runVelmar(QString* errors = nullptr, const QMap<QString, QString>& extra = {}) {
    // The failures of the run itself get negative results, which cannot be mistaken for a Unix
    // exit code: -100 not started, -101 still running after 60 seconds, -102 crashed. The errors
    // argument is filled only when the process has ended.
    QProcess velmar;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("VELMAR_CLOSE_AFTER_FIRST_FRAME", "1");
    // Inserted last, so a caller's value replaces one of the defaults above if the names are
    // equal.
    for (auto it = extra.cbegin(); it != extra.cend(); ++it) env.insert(it.key(), it.value());
    velmar.setProcessEnvironment(env);
    velmar.start(QStringLiteral(VELMAR_BINARY));
    if (!velmar.waitForStarted(10000)) return -100;
    if (!velmar.waitForFinished(60000)) {
        velmar.kill();
        // Waits for the killed process to end, so that the QProcess is not destroyed while it
        // still runs.
        velmar.waitForFinished();
        return -101;
    }
    if (errors) *errors = QString::fromLocal8Bit(velmar.readAllStandardError());
    // The exit code means something only after a normal exit, hence the separate value for a
    // crash.
    return velmar.exitStatus() == QProcess::NormalExit ? velmar.exitCode() : -102;
}
// A copy of what the user starts, alone in the folder; empty when it cannot be made.
QString launcherIn(const QTemporaryDir& folder) {
    // QFile::copy() carries the permissions over, so the copy can be executed. Being alone in the
    // folder, it finds beside itself only what a test puts there.
    const QString launcher = folder.filePath("Velmar");
    return folder.isValid() && QFile::copy(QStringLiteral(VELMAR_BINARY), launcher) ? launcher : QString();
}
// A fontconfig tool's output under the program's font configuration.
QString fontTool(const char* tool, const QStringList& args) {
    // A tool that is not installed gives an empty string, which makes the comparing test fail
    // instead of passing unnoticed.
    const QString path = QStandardPaths::findExecutable(QLatin1String(tool));
    if (path.isEmpty()) return QString();
    QProcess process;
    auto env = QProcessEnvironment::systemEnvironment();
    // FONTCONFIG_FILE makes the tool read this configuration in place of the system's default one.
    env.insert("FONTCONFIG_FILE", QStringLiteral(VELMAR_FONTS_CONF));
    process.setProcessEnvironment(env);
    process.start(path, args);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}
}  // namespace

class TestHost : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the first test function. The registration tests read the registry it fills
    // and the channels it sets up.
    void initTestCase() { host::RegisterGeneratedPlugins(&m_registry); }

    void registersThirtyPluginsOnce() {
        QCOMPARE(m_registry.requested.size(), 30);
        QCOMPARE(int(m_registry.registrars.size()), 30);
    }

    void registrationOrder_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("name");
        // The tag counts from one and the position from zero: the first row is "01 app_settings"
        // with position 0. The limit of 30 is the length of kExpectedPlugins, so adding a plug-in
        // means changing it here, in the counts above and in the window test.
        for (int i = 0; i < 30; ++i) QTest::addRow("%02d %s", i + 1, kExpectedPlugins[i]) << i << kExpectedPlugins[i];
    }
    void registrationOrder() {
        QFETCH(int, position);
        QFETCH(QString, name);
        // value() returns an empty string for a position past the end, so a list that is too short
        // fails the comparison instead of stopping the program.
        QCOMPARE(m_registry.requested.value(position), name);
        // Registered means its channel answers (with a result or a clear refusal), not "nobody here".
        QVERIFY(embedding::ChannelHub::channel(name)->hasHandler());
    }

    // The scanner (like speech, recording and the device password) loads its library, and what
    // that links, on the first call; a library that is not there is a clear refusal, and a later
    // call with it in place is answered by the plug-in itself.
    void pluginLibraryLoadedOnFirstCall() {
        const auto mapped = [] { return test::libraryMapped("libZXing"); };
        // Turns the outcome of a call into one comparable string: the code of the ChannelError
        // that await() throws, or "answered" when none is thrown.
        const auto errorOf = [](const QVariantMap& args) {
            try {
                test::await(embedding::ChannelHub::channel(QStringLiteral("code_scanner"))
                                ->invokeMethod(QStringLiteral("decodeImage"), args));
            } catch (const embedding::ChannelError& e) {
                return e.code();
            }
            return QStringLiteral("answered");
        };
        const QVariantMap noImage{{QStringLiteral("path"), QStringLiteral("/nonexistent/code.png")}};
        // Precondition of the whole test: nothing run earlier in this process may have loaded the
        // library, or the first call could not be seen to load it.
        QVERIFY(!mapped());

        // A path with no file makes the load fail. The failure must not be remembered, since the
        // same channel is called again below with the right path.
        qputenv("VELMAR_APP_LIBRARY", "/nonexistent/libApp.so");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("plug-in code_scanner could not be loaded")));
        QCOMPARE(errorOf(noImage), QStringLiteral("unavailable"));
        QVERIFY(!mapped());

        qputenv("VELMAR_APP_LIBRARY", VELMAR_APP_LIBRARY_FILE);
        // The image path does not exist either, so "not_found" is the plug-in's own reply. It
        // differs from the "unavailable" given when the library is missing, which shows that the
        // call got through.
        QCOMPARE(errorOf(noImage), QStringLiteral("not_found"));
        QVERIFY(mapped());
        // Now the plug-in's own handler: no second load.
        QCOMPARE(errorOf(noImage), QStringLiteral("not_found"));
        qunsetenv("VELMAR_APP_LIBRARY");
    }

    // The frame is compared after construction, after awakeFromNib() has installed the view, and
    // after the app has started, so a failure tells which step changed it.
    void windowKeepsItsFrameWhileTheViewIsInstalled() {
        qputenv("VELMAR_APP_LIBRARY", VELMAR_APP_LIBRARY_FILE);
        const QRect frame(150, 120, 700, 500);
        host::MainWindow window(frame, Qt::Window);
        QCOMPARE(window.geometry(), frame);
        window.awakeFromNib();
        QCOMPARE(window.geometry(), frame);
        auto* controller = window.contentViewController();
        QVERIFY(controller);
        QCOMPARE(controller->view()->parentItem(), window.contentItem());
        QCOMPARE(controller->registeredPlugins().size(), 30);

        // Both spies are attached before show(), so that neither signal can be missed.
        QSignalSpy started(controller, &embedding::ViewController::appStarted);
        QSignalSpy failed(controller, &embedding::ViewController::appFailed);
        window.show();
        // Waiting for either signal ends the wait as soon as the start fails, and the next check
        // can then report the reason.
        QTRY_VERIFY(!started.isEmpty() || !failed.isEmpty());
        // The message may be evaluated even when the check passes, so first() has to be kept away
        // from an empty list.
        QVERIFY2(failed.isEmpty(), failed.isEmpty() ? "" : qPrintable(failed.first().first().toString()));
        // Gives late resize or layout events time to arrive before the final comparison.
        QTest::qWait(50);
        QCOMPARE(window.geometry(), frame);
        QCOMPARE(controller->view()->size(), QSizeF(frame.size()));
        qunsetenv("VELMAR_APP_LIBRARY");
    }

    // Drawn without a GPU, the window leaves the global pool at most two threads and never
    // raises a smaller count; drawn on a GPU, it leaves the pool as it was.
    void rasterThreadsFollowTheRenderer_data() {
        QTest::addColumn<int>("poolBefore");
        QTest::addColumn<int>("softwareAfter");
        // The expected count is the smaller of the old count and the limit: 8 comes down to
        // kSoftwareRasterThreads, while 1 stays 1.
        QTest::newRow("many cores") << 8 << host::kSoftwareRasterThreads;
        QTest::newRow("one core") << 1 << 1;
    }
    void rasterThreadsFollowTheRenderer() {
        QFETCH(int, poolBefore);
        QFETCH(int, softwareAfter);
        QThreadPool* pool = QThreadPool::globalInstance();
        // The pool belongs to the whole process. The guard puts its count back even when a failed
        // check returns early, so later tests are not affected.
        const auto restore = qScopeGuard([pool, original = pool->maxThreadCount()] { pool->setMaxThreadCount(original); });
        pool->setMaxThreadCount(poolBefore);
        QQuickWindow window;
        window.setGeometry(0, 0, 320, 240);
        // Called before show(), since the renderer in use is only known once the window has been
        // set up for drawing. The wait for a swapped frame below makes sure that has happened.
        host::keepRasterThreadsFew(&window);
        QSignalSpy swapped(&window, &QQuickWindow::frameSwapped);
        window.show();
        QTRY_VERIFY(!swapped.isEmpty());
        // Which renderer is used depends on the machine, so the expected value is chosen from the
        // one actually running.
        const bool software = window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
        QCOMPARE(pool->maxThreadCount(), software ? softwareAfter : poolBefore);
    }

    void closingTheWindowEndsTheProgram() {
        QString errors;
        QCOMPARE(runVelmar(&errors), 0);
        // Only lines with the program's own "velmar:" prefix count as a failure; other text on the
        // error stream is accepted.
        QVERIFY2(!errors.contains(QLatin1String("velmar:")), qPrintable(errors));
    }

    // The start's marks, as the start-up benchmark reads them: one line per step, "<steady ns>
    // <resident KiB> <step>", the steps of a first frame in their order and in time order, and
    // the memory map at the frame awaited.
    void startupTraceListsTheStepsInOrder() {
        QTemporaryDir dir;
        const QString trace = dir.filePath("trace");
        const QString map = dir.filePath("smaps");
        // One run writes both files, and runVelmar() returns after the process has ended, so they
        // are complete when read.
        QCOMPARE(runVelmar(nullptr, {{"VELMAR_STARTUP_TRACE", trace}, {"VELMAR_STARTUP_SMAPS", map}}), 0);
        QFile file(trace);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The last group takes the rest of the line because step names contain spaces: "5000 20480
        // host main" gives 5000, 20480 and "host main".
        static const QRegularExpression line(QStringLiteral("^(\\d+) (\\d+) (.+)$"));
        QStringList steps;
        qint64 previous = 0;
        for (const QByteArray& raw : file.readAll().split('\n')) {
            // The newline at the end of the file leaves an empty last piece after the split.
            if (raw.isEmpty()) continue;
            const auto match = line.match(QString::fromUtf8(raw));
            QVERIFY2(match.hasMatch(), raw.constData());
            const qint64 ns = match.captured(1).toLongLong();
            // Equal times are allowed; only going backwards is an error.
            QVERIFY2(ns >= previous, raw.constData());
            QVERIFY(match.captured(2).toLong() > 0);
            previous = ns;
            steps << match.captured(3);
        }
        const QStringList expected{"host main", "application object", "app library loaded", "app started",
                                   "root view compiled", "root view created", "shown"};
        // Each search begins just after the previous find, so further steps may lie between the
        // expected ones. Starting at -1 makes the first search begin at 0, and a missing step,
        // also reported as -1, fails the check even then.
        qsizetype at = -1;
        for (const QString& step : expected) {
            const qsizetype found = steps.indexOf(step, at + 1);
            QVERIFY2(found > at, qPrintable(step + " missing or out of order in: " + steps.join(", ")));
            at = found;
        }
        QFile smaps(map);
        QVERIFY(smaps.open(QIODevice::ReadOnly));
        const QByteArray text = smaps.readAll();
        // The library's name shows that it was mapped when the file was written. "Rss:" is a field
        // of the detailed smaps format, which the plain maps listing does not have.
        QVERIFY(text.contains("libApp.so"));
        QVERIFY(text.contains("Rss:"));
    }

    // A session's logout (SIGTERM) or Ctrl+C (SIGINT) ends the program as closing its window
    // does: a normal exit, with the window's frame saved on the way out.
    void terminationSignalsQuitThroughTheEventLoop_data() {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
    }
    void terminationSignalsQuitThroughTheEventLoop() {
        QFETCH(int, signal);
        // With no saved frame the program opens at its initial one, and finding that frame in the
        // settings afterwards proves that this run saved it.
        windowState().clear();
        QTemporaryDir dir;
        const QString mark = dir.filePath("shown");
        QProcess velmar;
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        // The program creates this file once it is shown. Waiting for it keeps the signal from
        // arriving during the start, when it might still have its default effect of killing the
        // process.
        env.insert("VELMAR_SHOWN_MARK", mark);
        velmar.setProcessEnvironment(env);
        velmar.start(QStringLiteral(VELMAR_BINARY));
        QVERIFY(velmar.waitForStarted(10000));
        // A failed check returns from the function at once; the guard then stops a program that is
        // still running.
        auto stop = qScopeGuard([&velmar] {
            if (velmar.state() == QProcess::NotRunning) return;
            velmar.kill();
            velmar.waitForFinished();
        });
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(mark), 60000);
        QCOMPARE(::kill(pid_t(velmar.processId()), signal), 0);
        QVERIFY(velmar.waitForFinished(20000));
        // A process ended by the signal's default action would be reported as a crash, so a normal
        // exit shows that the program handled it.
        QCOMPARE(velmar.exitStatus(), QProcess::NormalExit);
        QCOMPARE(velmar.exitCode(), 0);
        QCOMPARE(windowState().value("mainWindow/frame").toRect(), QRect(120, 80, 1280, 800));
    }

    // What the user starts hands over to the program beside it, with its arguments, adding the
    // allocator's huge-page setting unless the environment already makes that choice.
    void launcherStartsTheProgramBesideIt_data() {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("expected");
        // GLIBC_TUNABLES is a list separated by colons. The setting is appended after what is
        // there, and left out when the list already names glibc.malloc.hugetlb, wherever it stands
        // and whatever its value.
        QTest::newRow("none set") << QString() << "glibc.malloc.hugetlb=0";
        QTest::newRow("others kept") << "glibc.malloc.arena_max=2" << "glibc.malloc.arena_max=2:glibc.malloc.hugetlb=0";
        QTest::newRow("user's choice kept") << "glibc.malloc.hugetlb=1" << "glibc.malloc.hugetlb=1";
        QTest::newRow("user's choice among others") << "glibc.malloc.hugetlb=1:glibc.malloc.arena_max=2"
                                                    << "glibc.malloc.hugetlb=1:glibc.malloc.arena_max=2";
    }
    void launcherStartsTheProgramBesideIt() {
        QFETCH(QString, given);
        QFETCH(QString, expected);
        QTemporaryDir folder;
        const QString launcher = launcherIn(folder);
        QVERIFY(!launcher.isEmpty());
        QFile program(folder.filePath("velmar-host"));
        QVERIFY(program.open(QIODevice::WriteOnly));
        // A shell script takes the place of velmar-host and prints what it was handed: the
        // tunables, its own path and its arguments, separated by bars.
        program.write("#!/bin/sh\nprintf '%s|%s|%s' \"$GLIBC_TUNABLES\" \"$0\" \"$*\"\n");
        // Closed before the launch, both to write the text out and because Linux refuses to
        // execute a file that is still open for writing.
        program.close();
        program.setPermissions(program.permissions() | QFileDevice::ExeOwner);

        QProcess run;
        auto env = QProcessEnvironment::systemEnvironment();
        // Removes a value inherited from the test's own environment, which would otherwise spoil
        // the "none set" row.
        env.remove("GLIBC_TUNABLES");
        if (!given.isEmpty()) env.insert("GLIBC_TUNABLES", given);
        run.setProcessEnvironment(env);
        run.start(launcher, {"uma página", "--x"});
        QVERIFY(run.waitForFinished(30000));
        QCOMPARE(run.exitCode(), 0);
        // For the first row this is "glibc.malloc.hugetlb=0|<folder>/velmar-host|uma página --x".
        // The accented word also checks that arguments arrive with their bytes unchanged.
        QCOMPARE(QString::fromUtf8(run.readAllStandardOutput()),
                 expected + "|" + program.fileName() + "|uma página --x");
    }
    void launcherWithoutTheProgramSaysSo() {
        QTemporaryDir folder;
        const QString launcher = launcherIn(folder);
        QVERIFY(!launcher.isEmpty());
        QProcess run;
        run.start(launcher, {});
        QVERIFY(run.waitForFinished(30000));
        // 127 is the code shells use for a command that was not found.
        QCOMPARE(run.exitCode(), 127);
        QVERIFY(QString::fromUtf8(run.readAllStandardError()).startsWith("Velmar: não foi possível iniciar"));
    }

    // The frame a run ends with is the one the next run opens with, unless it lies off every screen.
    void frameRestoredOnTheNextRun_data() {
        QTest::addColumn<QRect>("saved");
        QTest::addColumn<QRect>("expected");
        const QRect initial(120, 80, 1280, 800);
        // QRect() is not valid, so the test below stores nothing for this row and the program
        // meets empty settings.
        QTest::newRow("first run") << QRect() << initial;
        QTest::newRow("moved and resized") << QRect(40, 30, 700, 520) << QRect(40, 30, 700, 520);
        QTest::newRow("off every screen") << QRect(9000, 9000, 600, 500) << initial;
    }
    void frameRestoredOnTheNextRun() {
        QFETCH(QRect, saved);
        QFETCH(QRect, expected);
        {
            // The block ends the life of the settings object, which writes the frame out before
            // the program starts.
            auto state = windowState();
            state.clear();
            if (saved.isValid()) state.setValue("mainWindow/frame", saved);
        }
        QCOMPARE(runVelmar(), 0);
        // The program saves its frame as it closes, so the saved value tells which frame it opened
        // with. For the row at 9000, 9000 that is the initial frame, not the stored one.
        QCOMPARE(windowState().value("mainWindow/frame").toRect(), expected);
    }

    // The program's own font configuration: the few families it draws with, and any other
    // family (Material's Roboto, a face named in rich text) drawn in its sans-serif.
    void fontConfigurationResolvesToTheProgramsFonts_data() {
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("file");
        QTest::newRow("default") << "Sans Serif" << "NotoSans-Regular.ttf";
        QTest::newRow("bold") << "Sans Serif:bold" << "NotoSans-Bold.ttf";
        // fc-match answers with the best substitute when a family is missing, so this row checks
        // which font stands in.
        QTest::newRow("missing family") << "Roboto" << "NotoSans-Regular.ttf";
        QTest::newRow("serif") << "serif" << "NotoSerif-Regular.ttf";
        QTest::newRow("monospace") << "monospace" << "DejaVuSansMono.ttf";
        QTest::newRow("emoji") << "emoji" << "NotoColorEmoji.ttf";
    }
    void fontConfigurationResolvesToTheProgramsFonts() {
        QFETCH(QString, request);
        QFETCH(QString, file);
        // Only the file name is compared, so the folder the fonts are installed in does not
        // matter.
        QCOMPARE(QFileInfo(fontTool("fc-match", {"--format=%{file}", request})).fileName(), file);
    }
    // The program's files look for libraries beside themselves, never in the current folder
    // (which is what an empty entry of their search path means to the loader).
    void librarySearchPathHasNoEmptyEntry_data() {
        QTest::addColumn<QString>("file");
        // Looks at velmar-host in the launcher's folder, the program that is handed over to, not
        // at the launcher itself.
        QTest::newRow("host") << QFileInfo(QStringLiteral(VELMAR_BINARY)).dir().filePath("velmar-host");
        QTest::newRow("App") << QStringLiteral(VELMAR_APP_LIBRARY_FILE);
    }
    void librarySearchPathHasNoEmptyEntry() {
        QFETCH(QString, file);
        QProcess readelf;
        readelf.start(QStringLiteral("readelf"), {QStringLiteral("-d"), file});
        QVERIFY(readelf.waitForFinished(30000));
        // Accepts both forms readelf prints, "(RUNPATH) Library runpath: [...]" and "(RPATH)
        // Library rpath: [...]", and captures the text between the brackets. A file with neither
        // entry fails the check below.
        static const QRegularExpression runpath(QStringLiteral("\\((?:RUNPATH|RPATH)\\)\\s+Library r(?:un)?path: \\[(.*)\\]"));
        const auto match = runpath.match(QString::fromUtf8(readelf.readAllStandardOutput()));
        QVERIFY2(match.hasMatch(), qPrintable(file));
        // split() keeps empty parts, so a leading, trailing or doubled colon shows up as an empty
        // string: "$ORIGIN:" gives "$ORIGIN" and "".
        QVERIFY2(!match.captured(1).split(QLatin1Char(':')).contains(QString()), qPrintable(match.captured(1)));
    }
    void fontConfigurationListsAFewFonts() {
        const QStringList fonts = fontTool("fc-list", {"--format=%{file}\n"}).split('\n', Qt::SkipEmptyParts);
        // The lower bound also fails on empty output, as when fc-list is not installed. The upper
        // bound fails if a system's whole font collection gets in.
        QVERIFY2(fonts.size() >= 4 && fonts.size() <= 40, qPrintable(fonts.join(", ")));
    }

    // What the benchmark waits for: the named item as a frame draws it.
    void shownItem_data() {
        QTest::addColumn<QVariantMap>("props");
        QTest::addColumn<bool>("found");
        // An empty map leaves the QML defaults, under which the item is visible, opaque and 20 by
        // 10 in size.
        QTest::newRow("drawn") << QVariantMap{} << true;
        QTest::newRow("a parent hidden") << QVariantMap{{"outerVisible", false}} << false;
        QTest::newRow("a parent transparent") << QVariantMap{{"outerOpacity", 0.0}} << false;
        QTest::newRow("half transparent still drawn") << QVariantMap{{"outerOpacity", 0.5}} << true;
        QTest::newRow("itself hidden") << QVariantMap{{"innerVisible", false}} << false;
        QTest::newRow("no size") << QVariantMap{{"innerWidth", 0.0}} << false;
    }
    void shownItem() {
        QFETCH(QVariantMap, props);
        QFETCH(bool, found);
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // The target lies two levels below the item that is hidden or made transparent. An item's
        // own opacity still reads 1 under a transparent parent, so the search has to take the
        // ancestors into account.
        component.setData(R"(
            import QtQuick
            Item {
                property bool outerVisible: true; property real outerOpacity: 1
                property bool innerVisible: true; property real innerWidth: 20
                Item { visible: outerVisible; opacity: outerOpacity
                    Item { Rectangle { objectName: "target"; visible: innerVisible; width: innerWidth; height: 10 } } }
            })", QUrl());
        // Initial properties are set before creation completes, so the bindings inside already
        // hold the row's values when the search runs.
        std::unique_ptr<QObject> root(component.createWithInitialProperties(props));
        QVERIFY2(root, qPrintable(component.errorString()));
        auto* item = qobject_cast<QQuickItem*>(root.get());
        QCOMPARE(host::findShownItem(item, QStringLiteral("target")) != nullptr, found);
        QVERIFY(!host::findShownItem(item, QStringLiteral("missing")));
    }

private:
    // Filled by initTestCase() and kept as a member, so it lives as long as the tests that read
    // it.
    test::TestRegistry m_registry;
};

VELMAR_TEST_MAIN(TestHost)
#include "tst_host.moc"
