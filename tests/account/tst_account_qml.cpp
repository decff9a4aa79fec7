/*
 * Runs the account QML tests through Qt Quick Test with a session and a gateway prepared in C++.
 * The framework finds the setup slots by name: the application hook starts the service and signs
 * in, then the engine hook exposes this object to QML as testSetup. The tests use it to change the
 * session, the startup flag or the gateway's replies, which are shared state that a test has to
 * put back itself.
 */
#include "core/shared/stores/user_sm_store.h"
#include "core/features/user/domain/entities/personal_data_user.h"
#include "core/shared/stores/user_sm_store.h"
#include "core/sample_service.h"
#include "core/shared/configs/globals.h"
#include "core/shared/presenter/containers/kit_session.h"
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
        signIn();
    }
    // Also callable from QML, to restore the session after signOut().
    void signIn() {
        velmar::User ana;
        ana.id = QStringLiteral("user-ana");
        ana.name = QStringLiteral("Ana Souza");
        ana.nickname = QStringLiteral("Ana");
        ana.username = QStringLiteral("ana_souza");
        ana.accessToken = velmar::test::validJwt();
        velmar::UserSMStore::instance()->setCurrentUser(ana);
    }
    // An empty optional stands for nobody signed in.
    void signOut() { velmar::UserSMStore::instance()->setCurrentUser(std::nullopt); }
    // The report record of the sample reply with one record of each kind.
    QVariant personalDataRecords() {
        return QVariant::fromValue(velmar::PersonalDataUser::fromJson(
            m_service.fixtures.message("users/v1/request-my-data", "records")));
    }
    // The flag is a plain field, so KitSession is notified by hand after the write; the value
    // stays until set again.
    void setDevGateway(bool on) {
        velmar::startup().devGateway = on;
        velmar::presenter::KitSession::instance()->notifyStartupChanged();
    }
    void qmlEngineAvailable(QQmlEngine* engine) {
        engine->addImportPath(QStringLiteral("qrc:/"));
        engine->rootContext()->setContextProperty(QStringLiteral("testSetup"), this);
        velmar::presenter::UiFeedback::instance()->resetForTests();
    }

    // A QML test makes one endpoint fail, then brings the sample answers back.
    Q_INVOKABLE void failRequests(const QString& method, const QString& path, const QString& message) {
        // The failure remains in the gateway after the test ends unless serveSampleData() is
        // called.
        m_service.gateway.reply(method.toStdString(), path.toStdString(),
                                velmar::test::GatewayReply::failure(message.toStdString()));
    }
    Q_INVOKABLE void serveSampleData() { velmar::test::serveFixtures(m_service.gateway, m_service.fixtures); }

private:
    // Held by the setup object, so one gateway serves the whole run.
    velmar::test::SampleService m_service;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_account_qml, Setup)
#include "tst_account_qml.moc"
