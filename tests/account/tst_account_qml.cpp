#include "core/features/user/controller/user_sm_store.h"
#include "core/platform_fakes.h"
#include "core/shared/presenter/ui_feedback.h"
#include "gateway/fixture_store.h"
#include "support/test_support.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest/quicktest.h>

// The pages talk to a gateway that answers with the sample fixtures, as a signed-in member.
class Setup : public QObject {
    Q_OBJECT
public slots:
    void applicationAvailable() {
        velmar::test::initTestEnvironment();
        qputenv("VELMAR_CONNECTIVITY_HOST", "127.0.0.1");
        velmar::test::serveFixtures(m_gateway, m_fixtures);
        m_gateway.useForThisProcess();
        m_platform.install();
        velmar::User ana;
        ana.id = QStringLiteral("user-ana");
        ana.name = QStringLiteral("Ana Souza");
        ana.nickname = QStringLiteral("Ana");
        ana.username = QStringLiteral("ana_souza");
        ana.accessToken = velmar::test::validJwt();
        velmar::UserSMStore::instance()->setCurrentUser(ana);
    }
    void qmlEngineAvailable(QQmlEngine* engine) {
        engine->addImportPath(QStringLiteral("qrc:/"));
        engine->rootContext()->setContextProperty(QStringLiteral("testSetup"), this);
        velmar::presenter::UiFeedback::instance()->resetForTests();
    }

private:
    velmar::test::TestGateway m_gateway;
    velmar::test::FixtureStore m_fixtures;
    velmar::test::PlatformFakes m_platform;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_account_qml, Setup)
#include "tst_account_qml.moc"
