#pragma once

#include <QCoro/QCoroTask>
#include <QGuiApplication>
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

// Runs a task that must fail and returns the message of what it threw ("" when it succeeded).
template <typename T>
QString failureOf(QCoro::Task<T> task, int timeoutMs = 30000);

}  // namespace velmar::test

// QTEST_MAIN with the clean environment first.
#define VELMAR_TEST_MAIN(TestObject)                    \
    int main(int argc, char** argv) {                   \
        velmar::test::initTestEnvironment();            \
        QGuiApplication app(argc, argv);                \
        app.setOrganizationName(QStringLiteral("Velmar")); \
        app.setApplicationName(QStringLiteral("Velmar"));  \
        TestObject tc;                                  \
        QTEST_SET_MAIN_SOURCE_PATH                      \
        return QTest::qExec(&tc, argc, argv);           \
    }

#include "support/test_support_impl.h"
