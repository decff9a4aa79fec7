#include "tests/support/qml_warnings.h"

#include <QCoreApplication>
#include <QFile>
#include <QMutex>
#include <QSet>
#include <QThread>
#include <QtTest/private/qabstracttestlogger_p.h>
#include <QtTest/private/qtestlog_p.h>
#include <QtTest/private/qtestresult_p.h>

#include <cstdio>

namespace velmar::test::qml_warnings {

namespace {
QtMessageHandler g_previous = nullptr;
bool g_handlerInstalled = false;
bool g_loggerAdded = false;
int g_strays = 0;
Capture* g_capture = nullptr;
QRecursiveMutex g_mutex;

bool namesQmlFile(QStringView text) {
    return text.startsWith(u"qrc:/") || text.startsWith(u"file:/") || text.startsWith(u"<Unknown File>") ||
           text.endsWith(u".qml") || text.endsWith(u".js") || text.endsWith(u".mjs");
}

// A QML warning's text starts with the place it names ("qrc:/A.qml:12:5: ...").
bool startsWithQmlPlace(const QString& message) {
    static const QRegularExpression place(QStringLiteral(R"(^(qrc:/|file:/)\S*?\.(qml|m?js)(:\d+)*: )"));
    return message.startsWith(u"<Unknown File>") || place.match(message).hasMatch();
}

bool allowed(const QString& message) {
    for (const Allowed& a : allowList())
        if (a.pattern.match(message).hasMatch()) return true;
    return false;
}

void report(const QString& message, const QByteArray& file, int line) {
    const QString test = currentTestName();
    // A warning repeated within one test (a binding loop at every resize) fails it once.
    static QString lastTest;
    static QSet<QString> seen;
    if (test != lastTest) {
        lastTest = test;
        seen.clear();
    }
    if (seen.contains(message)) return;
    seen.insert(message);
    if (test.isEmpty()) {
        ++g_strays;
        std::fprintf(stderr, "QML warning outside any test function: %s\n", qPrintable(message));
        return;
    }
    if (g_capture) {
        g_capture->add(message);
        return;
    }
    for (const Known& k : knownList())
        if (k.matches(test, message)) {
            std::fprintf(stderr, "known QML warning of %s, left until its fix lands: %s\n", qPrintable(k.owner), qPrintable(message));
            return;
        }
    // Through verify, so a QEXPECT_FAIL or expectFail() of the test applies to it.
    const QByteArray text = message.toUtf8();
    QTestResult::verify(false, "no QML warning", text.constData(), file.isEmpty() ? nullptr : file.constData(), line);
}

// On the thread that runs the tests; a warning from another thread fails the test running
// when it arrives there.
void take(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!isQmlMessage(type, context.category, context.file, message) || allowed(message)) return;
    const QByteArray file(context.file);
    const int line = context.line;
    QCoreApplication* app = QCoreApplication::instance();
    if (app && QThread::currentThread() != app->thread()) {
        QMetaObject::invokeMethod(app, [message, file, line] {
            QMutexLocker lock(&g_mutex);
            report(message, file, line);
        }, Qt::QueuedConnection);
        return;
    }
    QMutexLocker lock(&g_mutex);
    report(message, file, line);
}

// While Qt Test logs, its handler passes each message to its loggers after dropping the ones
// the test expects (ignoreMessage, ignoreWarning) and failing those of the test's own
// failOnWarning: this logger sees exactly the rest.
class WarningLogger : public QAbstractTestLogger {
public:
    WarningLogger() : QAbstractTestLogger(nullptr) {}
    ~WarningLogger() override { g_loggerAdded = false; }  // Qt Test deletes its loggers when it stops
    void startLogging() override {}
    void stopLogging() override {}
    void enterTestFunction(const char*) override {}
    void leaveTestFunction() override {}
    void addIncident(IncidentTypes, const char*, const char*, int) override {}
    void addBenchmarkResult(const QBenchmarkResult&) override {}
    void addMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) override {
        take(type, context, message);
    }
    void addMessage(MessageTypes, const QString&, const char*, int) override {}
};

// While Qt Test does not log (a QML test file loading, the tear-down after the last test),
// messages come here: a QML one then belongs to no test.
void handler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (g_previous) g_previous(type, context, message);
    take(type, context, message);
}

QString readKnownFile(QStringList* errors) {
    QFile f(QStringLiteral(VELMAR_KNOWN_QML_WARNINGS));
    if (!f.open(QIODevice::ReadOnly)) {
        if (errors) *errors << QStringLiteral("cannot read %1").arg(f.fileName());
        return {};
    }
    return QString::fromUtf8(f.readAll());
}
}  // namespace

bool isQmlMessage(QtMsgType type, const char* category, const char* file, const QString& message) {
    if (type == QtDebugMsg || type == QtInfoMsg) return false;
    const QLatin1StringView cat(category ? category : "");
    if (cat == QLatin1StringView("qml") || cat == QLatin1StringView("js") || cat.startsWith(QLatin1StringView("qt.qml")))
        return true;
    if (file && namesQmlFile(QString::fromUtf8(file))) return true;
    return startsWithQmlPlace(message);
}

const std::vector<Allowed>& allowList() {
    // Empty today: the set-up avoids what it can (the sample pictures come from a loopback
    // server, every engine gets the kit's image providers). An entry names the message and why
    // no test can avoid it, e.g. {QRegularExpression("..."), "no input method offscreen"}.
    static const std::vector<Allowed> list;
    return list;
}

bool Known::matches(const QString& testName, const QString& message) const {
    const bool sameTest = testName == test || testName.startsWith(test + QStringLiteral("::")) ||
                          testName.startsWith(test + QLatin1Char(':'));
    return sameTest && pattern.match(message).hasMatch();
}

std::vector<Known> parseKnown(const QString& text, QStringList* errors) {
    std::vector<Known> list;
    int number = 0;
    for (const QString& raw : text.split(u'\n')) {
        ++number;
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        // The pattern is last, so it may hold " | " itself.
        const qsizetype first = line.indexOf(QStringLiteral(" | "));
        const qsizetype second = first < 0 ? -1 : line.indexOf(QStringLiteral(" | "), first + 3);
        Known k;
        if (second > 0) {
            k.test = line.left(first).trimmed();
            k.owner = line.mid(first + 3, second - first - 3).trimmed();
            k.pattern = QRegularExpression(line.mid(second + 3).trimmed());
        }
        if (second < 0 || k.test.isEmpty() || k.owner.isEmpty() || k.pattern.pattern().isEmpty() || !k.pattern.isValid()) {
            if (errors) *errors << QStringLiteral("line %1 is not \"test | owner | pattern\": %2").arg(number).arg(line);
            continue;
        }
        list.push_back(std::move(k));
    }
    return list;
}

const std::vector<Known>& knownList() {
    static const std::vector<Known> list = [] {
        QStringList errors;
        std::vector<Known> read = parseKnown(readKnownFile(&errors), &errors);
        for (const QString& e : errors) {
            ++g_strays;
            std::fprintf(stderr, "known_qml_warnings.txt: %s\n", qPrintable(e));
        }
        return read;
    }();
    return list;
}

QString currentTestName() {
    const char* function = QTestResult::currentTestFunction();
    if (!function) return {};
    QString name = QString::fromUtf8(QTestResult::currentTestObjectName()) + QStringLiteral("::") + QString::fromUtf8(function);
    if (const char* tag = QTestResult::currentDataTag(); tag && *tag) name += QLatin1Char(':') + QString::fromUtf8(tag);
    return name;
}

void installHandler() {
    QMutexLocker lock(&g_mutex);
    if (g_handlerInstalled) return;
    knownList();
    g_previous = qInstallMessageHandler(handler);
    g_handlerInstalled = true;
}

void install() {
    QMutexLocker lock(&g_mutex);
    if (g_loggerAdded) return;
    knownList();
    QTestLog::addLogger(new WarningLogger);  // Qt Test owns it
    g_loggerAdded = true;
}

void uninstall() {
    QMutexLocker lock(&g_mutex);
    if (!g_handlerInstalled) return;
    const QtMessageHandler current = qInstallMessageHandler(g_previous);
    if (current != handler) qInstallMessageHandler(current);
    g_handlerInstalled = false;
    g_previous = nullptr;
}

int strayCount() {
    QMutexLocker lock(&g_mutex);
    return g_strays;
}

Capture::Capture() {
    QMutexLocker lock(&g_mutex);
    g_capture = this;
}

Capture::~Capture() {
    QMutexLocker lock(&g_mutex);
    if (g_capture == this) g_capture = nullptr;
}

QStringList Capture::take() {
    QMutexLocker lock(&g_mutex);
    return std::exchange(m_messages, {});
}

}  // namespace velmar::test::qml_warnings
