#pragma once

#include <QCoro/QCoroTask>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include <exception>
#include <optional>

namespace velmar::test {

// Points the preferences, data and cache folders at a fresh folder for this process,
// so each test executable starts from clean preferences. With VELMAR_TEST_KEEP_ENV set (a
// child started by a test to prove a restart) the parent's folders are kept.
void initTestEnvironment();

// Runs a task to completion on the event loop and returns its result (rethrows its failure).
template <typename T>
T await(QCoro::Task<T> task, int timeoutMs = 30000);
void await(QCoro::Task<void> task, int timeoutMs = 30000);

// Writes bytes to a new file in dir and returns its path.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes);

// Runs a task that must fail and returns the message of what it threw ("" when it succeeded).
template <typename T>
QString failureOf(QCoro::Task<T> task, int timeoutMs = 30000);

}  // namespace velmar::test

namespace velmar::test {
using TestRunner = int (*)(int argc, char** argv);
// Enters a test class under its file's base name ("tst_router" for .../tst_router.cpp), so
// several test files can share one executable; the shared main runs the one named first on
// the command line (or the only one there is).
bool registerTest(const char* file, TestRunner run);
// QTest::qExec with the QML warning check (support/qml_warnings.h) on while the tests run.
int execWithQmlWarningCheck(QObject* testObject, int argc, char** argv);
}  // namespace velmar::test

// QTEST_MAIN for the shared main (tests/support/test_main.cpp): the clean environment and the
// application come from there.
#define VELMAR_TEST_MAIN(TestObject)                                                      \
    static const bool velmar_registered_##TestObject = ::velmar::test::registerTest(      \
        __FILE__, [](int argc, char** argv) -> int {                                      \
            TestObject tc;                                                                \
            QTEST_SET_MAIN_SOURCE_PATH                                                    \
            return ::velmar::test::execWithQmlWarningCheck(&tc, argc, argv);              \
        });

#include "tests/support/test_support_impl.h"
