/*
 * Prepares the process for the Qt Quick tests of the church home, which are written in QML. Quick
 * Test calls the slots of Setup by name: first applicationAvailable, which starts the sample
 * service and fills the user and church stores, then qmlEngineAvailable, which readies an engine
 * before its test loads. That order lets the pages find a signed-in user and a current church from
 * their first binding.
 */
#include "core/shared/stores/church_sm_store.h"
#include "core/shared/stores/user_sm_store.h"
#include "core/sample_service.h"
#include "core/shared/presenter/network_image_provider.h"
#include "core/shared/presenter/ui_feedback.h"
#include "support/test_support.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

// Statically linked QML modules need these references; without them the linker may drop a plugin
// and its import fails at run time.
Q_IMPORT_QML_PLUGIN(Velmar_Dashboard_Church_HomePlugin)
Q_IMPORT_QML_PLUGIN(Velmar_Presenter_SectionsPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_Dashboard_HeadersPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_PresenterPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_Presenter_PagesPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_Presenter_CardsPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_Presenter_ContainersPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_Presenter_ComponentsPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_Presenter_StatePlugin)
Q_IMPORT_QML_PLUGIN(Velmar_Dashboard_RoutersPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Velmar_IconsPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_Features_ModulePlugin)
Q_IMPORT_QML_PLUGIN(Velmar_Dashboard_MainPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_Dashboard_ServicesPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_Utils_TextPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_Presenter_UiPlugin)

// The church home against a gateway that answers with the sample fixtures, as a signed-in
// administrator of the sample church.
class Setup : public QObject {
    Q_OBJECT
public slots:
    void applicationAvailable() {
        velmar::test::initTestEnvironment();
        m_service.start();
        velmar::User ana;
        ana.id = QStringLiteral("user-ana");
        ana.name = QStringLiteral("Ana Souza");
        ana.accessToken = velmar::test::validJwt();
        velmar::UserSMStore::instance()->setCurrentUser(ana);
        velmar::ChurchSMStore::instance()->setCurrentChurch(
            velmar::Church::fromMap(m_service.fixtures.message("church/v1/consult")));
    }
    // Runs for each engine Quick Test creates, while UiFeedback is a single instance for the
    // process, hence the reset here.
    void qmlEngineAvailable(QQmlEngine* engine) {
        engine->addImportPath(QStringLiteral("qrc:/"));
        velmar::presenter::registerPresenterImageProvider(engine);
        engine->rootContext()->setContextProperty(QStringLiteral("shotDir"), qEnvironmentVariable("VELMAR_SHOT_DIR"));
        velmar::presenter::UiFeedback::instance()->resetForTests();
    }

private:
    // A member, so the service lasts as long as Setup and not just for the first slot.
    velmar::test::SampleService m_service;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_church_home_qml, Setup)
#include "tst_church_home_qml.moc"
