#pragma once

#include "core/shared/configs/navigator_key.h"
#include "core/shared/navigation/navigator.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>

namespace velmar::test {

// A navigator that records what the pages ask and answers pushes with the results queued for
// them. Lent to the navigator key while it exists, so a controller test replaces navigation
// without a router:
//   test::RecordingNavigator nav; nav.answers << QVariant::fromValue(saved);
//   controller.open(0); QTRY_COMPARE(nav.calls, QStringList{"push /igreja/c1/news/detalhes/n1"});
class RecordingNavigator : public navigation::Navigator {
public:
    RecordingNavigator() { NavigatorKey::instance()->setNavigator(this); }
    ~RecordingNavigator() override {
        if (NavigatorKey::instance()->navigator() == this) NavigatorKey::instance()->setNavigator(nullptr);
    }

    // "push <location>", "page <url>", "go <location>", "replace <location>", "pop", in order.
    QStringList calls;
    QList<QVariant> records;   // the record or properties of each call; the result of a pop
    QList<QVariant> answers;   // what the next pushes end with, first first; then nothing
    int depth = 1;             // canPop is true above one page
    QStringList routes;        // the paths hasRoute knows

    QCoro::Task<QVariant> pushForResult(QString location, QVariant record) override {
        note(QStringLiteral("push ") + location, record);
        co_return answers.isEmpty() ? QVariant() : answers.takeFirst();
    }
    QCoro::Task<QVariant> pushPageForResult(QUrl page, QVariantMap properties) override {
        note(QStringLiteral("page ") + page.toString(), properties);
        co_return answers.isEmpty() ? QVariant() : answers.takeFirst();
    }
    QCoro::Task<void> goTo(QString location, QVariant record) override {
        note(QStringLiteral("go ") + location, record);
        co_return;
    }
    QCoro::Task<void> replaceTop(QString location, QVariant record) override {
        note(QStringLiteral("replace ") + location, record);
        co_return;
    }
    void popWithResult(const QVariant& result) override { note(QStringLiteral("pop"), result); }
    bool canPop() const override { return depth > 1; }
    bool hasRoute(const QString& path) const override { return routes.contains(path); }

private:
    void note(const QString& call, const QVariant& record) {
        calls << call;
        records << record;
    }
};

}  // namespace velmar::test
