#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <vector>

// A QML warning or error printed while a test runs fails that test: a binding loop, a failed
// assignment or a script error is a fault a user meets even when every check passes.
namespace velmar::test::qml_warnings {

// Whether a message comes from the QML engine or a QML type (it names a QML or JS file, or
// uses the engine's own categories).
bool isQmlMessage(QtMsgType type, const char* category, const char* file, const QString& message);

// Qt's own messages that a test set-up cannot avoid; `reason` says why each is harmless here.
struct Allowed {
    QRegularExpression pattern;
    const char* reason;
};
const std::vector<Allowed>& allowList();

// A warning of someone else's page that an existing test meets, listed in
// tests/support/known_qml_warnings.txt until its fix lands: "test | owner | pattern", where
// test is "Object", "Object::function" or "Object::function:tag".
struct Known {
    QString test;
    QString owner;
    QRegularExpression pattern;
    bool matches(const QString& testName, const QString& message) const;
};
// The list's lines; a line that does not read is reported and fails the run.
std::vector<Known> parseKnown(const QString& text, QStringList* errors = nullptr);
const std::vector<Known>& knownList();

// "Object::function:tag" of the test running now; empty between test functions.
QString currentTestName();

// The check while Qt Test does not log: a QML warning then is a stray. Before Qt Test parses
// its arguments (it adds its own output only when it finds none).
void installHandler();
// The check of the running tests, once Qt Test has parsed its arguments: a logger of Qt Test's,
// so a warning the test expects (ignoreMessage, ignoreWarning) or that its own failOnWarning
// has failed stays Qt Test's.
void install();
// The handler out again (Qt Test deletes its loggers itself).
void uninstall();
// QML warnings printed while no test function ran (loading a QML test file, tear-down):
// each was printed, and the process must not then end in success.
int strayCount();

// While one exists, QML warnings of the running test are collected here instead of failing
// it (a data-driven test that reports them per row, with its own expected failures).
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    // What was collected since the last call.
    QStringList take();
    void add(const QString& message) { m_messages << message; }

private:
    QStringList m_messages;
};

}  // namespace velmar::test::qml_warnings
