/*
 * Gives a test process private folders, runs a test object through Qt Test and holds helpers for
 * files, mapped libraries and exception text. QML warnings are counted during the run and can fail
 * it. The shared main calls initTestEnvironment before it builds the application, because Qt picks
 * its platform plug-in at that moment.
 */
#include "tests/support/test_support.h"

#include "tests/support/mapped_libraries.h"
#include "tests/support/qml_warnings.h"

#include "embedding/method_channel.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace velmar::test {

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    QFile f(dir.filePath(name));
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) qFatal("could not write %s", qPrintable(f.fileName()));
    return f.fileName();
}

bool libraryMapped(const QByteArray& fileName) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    // A plain substring search over the mappings, so part of a name matches too; false where the
    // file cannot be opened.
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(fileName);
}

void initTestEnvironment() {
    // A child process started by a test shares its parent's folders (restart tests).
    if (qEnvironmentVariableIsSet("VELMAR_TEST_KEEP_ENV")) return;
    // Static, so the folder outlives this call and is deleted at process exit.
    static QTemporaryDir home;
    const QString base = home.path();
    for (const char* sub : {"config", "data", "cache", "runtime"}) QDir(base).mkpath(QLatin1String(sub));
    qputenv("XDG_CONFIG_HOME", QDir(base).filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", QDir(base).filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CACHE_HOME", QDir(base).filePath(QStringLiteral("cache")).toUtf8());
    qputenv("HOME_FOR_TESTS", base.toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

int execWithQmlWarningCheck(QObject* testObject, int argc, char** argv) {
    qml_warnings::installHandler();         // before Qt Test puts its own over it
    QTest::qInit(testObject, argc, argv);  // Qt Test has parsed its arguments and logs
    qml_warnings::install();
    int result = QTest::qRun();
    qml_warnings::uninstall();
    QTest::qCleanup();
    // Stray warnings turn only a passing run into 1; a run with 3 failures still returns 3.
    if (result == 0 && qml_warnings::strayCount() > 0) result = 1;
    return result;
}

namespace detail {
QString describe(std::exception_ptr error) {
    try {
        // Rethrowing lets the handlers below match the exception by type, tried from the top.
        std::rethrow_exception(error);
    } catch (const embedding::ChannelError& e) {
        return e.message();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown failure");
    }
}
}  // namespace detail

}  // namespace velmar::test
