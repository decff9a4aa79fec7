#include "core/shared/stores/user_sm_store.h"
#include "core/sample_service.h"
#include "core/shared/presenter/ui_feedback.h"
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
        m_service.start();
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
    velmar::test::SampleService m_service;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_account_qml, Setup)
#include "tst_account_qml.moc"
