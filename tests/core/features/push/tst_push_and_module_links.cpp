/*
 * Checks what happens when a link, a module or a push notification is opened: navigation inside
 * the app, handing over to an outside opener, or nothing. Links go through modules::openLink,
 * modules add marker replacement and a version gate before that rule, and a tapped notification
 * card ends in the same rule. Signal spies catch routes and dialogs, while a replacement opener
 * records outside addresses in m_opened. Push messages are injected through the plugin's channel,
 * so the plugins must be registered first and the global state reset before each test.
 */
#include "tests/support/test_support.h"

#include "tests/support/platform_fakes.h"
#include "core/shared/configs/globals.h"
#include "plugins/link_opener/link_opener_plugin.h"
#include "core/features/module/presenter/module_actions.h"
#include "plugins/plugin_names.h"
#include "plugins/push_messaging/push_messaging_plugin.h"
#include "core/features/push/push_notification_service.h"
#include "core/shared/presenter/ui_feedback.h"

#include <QSignalSpy>

using namespace velmar;
using velmar::modules::LinkOutcome;
using velmar::push::PushNotificationService;

// Lets Qt Test store the enum in a data column and fetch it back by type.
Q_DECLARE_METATYPE(velmar::modules::LinkOutcome)

namespace {
presenter::UiFeedback* feedback() { return presenter::UiFeedback::instance(); }
embedding::MethodChannel* pushChannel() {
    return embedding::ChannelHub::channel(QLatin1String(plugins::names::kPushMessaging));
}
// Waits until the channel call has completed; the card may still appear later, so callers poll for
// it.
void deliver(const QVariantMap& message) { test::await(pushChannel()->invokeMethod("deliver", message)); }
// The notification part is present even when empty, but "data" is left out when empty. That keeps
// notification({}) distinct from a message that has data alone.
QVariantMap notification(const QVariantMap& part, const QVariantMap& data = {}) {
    QVariantMap m{{"notification", part}};
    if (!data.isEmpty()) m.insert("data", data);
    return m;
}
}  // namespace

// Opening modules and links from the service, and the foreground push listener.
class TestPushAndModuleLinks : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        plugins::PushMessagingPlugin::registerWithRegistrar(&m_push);
        plugins::LinkOpenerPlugin::registerWithRegistrar(&m_links);
        // Stands in for the system's link opener: it records the fully encoded address and reports
        // success, so no browser starts during the tests.
        plugins::LinkOpenerPlugin::setOpener([this](const QUrl& url) {
            m_opened.append(url.toString(QUrl::FullyEncoded));
            return true;
        });
    }
    void init() {
        test::PlatformFakes::resetGlobals();
        feedback()->resetForTests();
        PushNotificationService::resetForTests();
        // Set after resetGlobals(), which would otherwise be free to undo it.
        navigatorKey()->setHasContext(true);
        m_opened.clear();
    }

    void linkRule_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<LinkOutcome>("outcome");
        QTest::newRow("https") << "https://igrejas.example.org/esperanca" << LinkOutcome::OpenedOutside;
        QTest::newRow("a route of the table") << "/igreja/c1/news" << LinkOutcome::Routed;
        // Any in-app path is handed to the router, known or not; the router shows the not-found
        // page, so the outcome is still Routed.
        QTest::newRow("a path no route has: the not-found page") << "/nao/existe/aqui" << LinkOutcome::Routed;
        // This starts with a slash like an in-app path, but the second slash makes it name another
        // host, so it must not be treated as a route.
        QTest::newRow("protocol-relative") << "//evil.example/x" << LinkOutcome::Ignored;
        QTest::newRow("javascript") << "javascript:alert(1)" << LinkOutcome::Ignored;
        QTest::newRow("file") << "file:///etc/passwd" << LinkOutcome::Ignored;
        QTest::newRow("action kind") << "modal:donate" << LinkOutcome::Ignored;
        QTest::newRow("blank") << "  " << LinkOutcome::Ignored;
    }
    void linkRule() {
        QFETCH(QString, link);
        QFETCH(LinkOutcome, outcome);
        QSignalSpy routed(navigatorKey(), &NavigatorKey::navigate);
        QCOMPARE(test::await(modules::openLink(link)), outcome);
        // Checking both channels shows that a link goes to one destination at most, and that an
        // ignored link reaches neither.
        QCOMPARE(routed.size(), outcome == LinkOutcome::Routed ? 1 : 0);
        QCOMPARE(m_opened.size(), outcome == LinkOutcome::OpenedOutside ? 1 : 0);
    }

    void moduleOpensWithItsMarkersOrStopsAtTheVersionGate() {
        // The current church supplies the value for :churchId, so it must be set before the module
        // is pressed.
        churchSM()->setCurrent(ChurchIdentity{"c1", "esperanca", "Esperança", {}});
        QSignalSpy routed(navigatorKey(), &NavigatorKey::navigate);
        QSignalSpy dialogs(feedback(), &presenter::UiFeedback::dialogRequested);

        Module news;
        news.url = QStringLiteral("/igreja/:churchId/news");
        QCOMPARE(test::await(modules::onPressed(news)), LinkOutcome::Routed);
        // takeFirst() also empties the spy, so the later isEmpty() check speaks for the blocked
        // modules alone.
        QCOMPARE(routed.takeFirst().at(0).toString(), QStringLiteral("/igreja/c1/news"));

        Module site;
        site.id = QStringLiteral("m 1");
        site.url = QStringLiteral("https://igrejas.example.org/e?ref=#moduleId");
        QCOMPARE(test::await(modules::onPressed(site)), LinkOutcome::OpenedOutside);
        // The id "m 1" replaces #moduleId, and its space arrives encoded as %20.
        QCOMPARE(m_opened, QStringList{"https://igrejas.example.org/e?ref=m%201"});

        // A lower bound of 6 and a range of 1 to 4 are both blocked, so the running version lies
        // between them. Each block asks for one dialog and routes nowhere.
        Module future = news;
        future.minVersion = 6;
        QCOMPARE(test::await(modules::onPressed(future)), LinkOutcome::VersionBlocked);
        Module retired = news;
        retired.minVersion = 1;
        retired.maxVersion = 4;
        QCOMPARE(test::await(modules::onPressed(retired)), LinkOutcome::VersionBlocked);
        QCOMPARE(dialogs.size(), 2);
        QCOMPARE(dialogs[0].at(0).toString(), QStringLiteral("Acesso interrompido"));
        QVERIFY(routed.isEmpty());
        // An upper bound alone is not checked.
        Module onlyMax = news;
        onlyMax.maxVersion = 4;
        QCOMPARE(test::await(modules::onPressed(onlyMax)), LinkOutcome::Routed);
        // Still two: the module with just an upper bound raised no further dialog.
        QCOMPARE(dialogs.size(), 2);
        routed.clear();

        // A module without a link is ignored quietly, with no version dialog.
        QCOMPARE(test::await(modules::onPressed(Module{})), LinkOutcome::Ignored);
    }

    void notificationTexts_data() {
        QTest::addColumn<QVariantMap>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("link");
        QTest::newRow("notification part") << notification({{"title", "Culto"}, {"body", "Hoje 19h"}, {"link", "/home"}})
                                           << "Culto" << "Hoje 19h" << "/home";
        // With an empty notification part the texts and the link are taken from "data".
        QTest::newRow("from data") << notification({}, {{"title", "T"}, {"body", "B"}, {"link", "https://x.org"}})
                                   << "T" << "B" << "https://x.org";
        // A webLink in the notification part wins over the link in "data"; the title and body,
        // found in neither, fall back to the default texts.
        QTest::newRow("web link") << notification({{"webLink", "https://w.org"}}, {{"link", "/home"}})
                                  << "Nova notificação" << "Saiba mais" << "https://w.org";
        QTest::newRow("nothing") << notification({}) << "Nova notificação" << "Saiba mais" << QString();
    }
    void notificationTexts() {
        QFETCH(QVariantMap, message);
        QFETCH(QString, title);
        QFETCH(QString, body);
        QFETCH(QString, link);
        const push::StandardNotification n = PushNotificationService::extractNotificationData(message);
        QCOMPARE(n.title, title);
        QCOMPARE(n.body, body);
        // An absent link and an empty one compare alike here.
        QCOMPARE(n.link.value_or(QString()), link);
    }

    // However often the home page opens, one message shows one card.
    void oneForegroundListenerForTheProcess() {
        // Each service object is destroyed at the end of its pass, yet one listener must remain.
        // It therefore belongs to the process, not to the object that set it up.
        for (int i = 0; i < 3; ++i) {
            PushNotificationService service;
            test::await(service.initializeFirebase());
        }
        QCOMPARE(PushNotificationService::listenerCount(), 1);
        deliver(notification({{"title", "Culto"}, {"body", "Hoje"}}));
        QTRY_COMPARE(feedback()->notifications().size(), 1);
        // A duplicate card could arrive after the first, so the test waits briefly before counting
        // again.
        QTest::qWait(50);
        QCOMPARE(feedback()->notifications().size(), 1);
    }

    void dataOnlyMessageShowsNothing() {
        // The temporary object is gone after this statement; the listener it installed keeps
        // working.
        PushNotificationService().configureForegroundNotification();
        deliver(QVariantMap{{"data", QVariantMap{{"title", "x"}}}});
        // Absence cannot be polled for, so the test gives a card time to appear before checking
        // that none did.
        QTest::qWait(50);
        QVERIFY(feedback()->notifications().isEmpty());
    }

    void tappingTheCardFollowsTheLinkRule() {
        PushNotificationService().configureForegroundNotification();
        QSignalSpy routed(navigatorKey(), &NavigatorKey::navigate);
        deliver(notification({{"title", "Notícia"}, {"link", "/igreja/c1/news"}}));
        QTRY_COMPARE(feedback()->notifications().size(), 1);
        // The tap needs the id the feedback object gave the card, which is read back from the
        // stored notification.
        feedback()->tapNotification(feedback()->notifications()[0].toMap().value("id").toInt());
        QTRY_COMPARE(routed.size(), 1);
        QCOMPARE(routed[0].at(0).toString(), QStringLiteral("/igreja/c1/news"));

        // Clears the first card, so that the count of 1 and index 0 below refer to the second
        // message.
        feedback()->resetForTests();
        deliver(notification({{"title", "Perigo"}, {"link", "javascript:alert(1)"}}));
        QTRY_COMPARE(feedback()->notifications().size(), 1);
        feedback()->tapNotification(feedback()->notifications()[0].toMap().value("id").toInt());
        QTest::qWait(50);
        // The count stays at 1 from the first tap: the script link neither routes nor reaches the
        // opener.
        QCOMPARE(routed.size(), 1);
        QVERIFY(m_opened.isEmpty());
    }

private:
    // The registrars are members because their addresses are passed to the plugins at
    // registration, so they need to outlive initTestCase().
    embedding::PluginRegistrar m_push{QLatin1String(plugins::names::kPushMessaging), nullptr, nullptr};
    embedding::PluginRegistrar m_links{QLatin1String(plugins::names::kLinkOpener), nullptr, nullptr};
    QStringList m_opened;
};

VELMAR_TEST_MAIN(TestPushAndModuleLinks)
#include "tst_push_and_module_links.moc"
