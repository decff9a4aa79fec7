/*
 * Runs QML test cases against the dashboard shell, with its QML modules linked in as static
 * plugins. Qt Quick Test drives Setup: applicationAvailable() runs once, before any QML is loaded,
 * and fills the shared stores; qmlEngineAvailable() then runs for the engine of each QML test
 * file.
 */
#include "core/shared/stores/church_sm_store.h"
#include "core/shared/presenter/ui_feedback.h"
#include "dashboard/settings/routers/router.h"
#include "support/test_support.h"

#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

// Static QML modules need these references; without one, the linker may drop the plugin and its
// import fails at run time.
Q_IMPORT_QML_PLUGIN(Velmar_Dashboard_ShellPlugin)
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

// The shell with church "c1" current and a router that resolves locations as they stand.
class Setup : public QObject {
    Q_OBJECT
public slots:
    void applicationAvailable() {
        velmar::test::initTestEnvironment();
        velmar::ChurchSMStore::instance()->setCurrent(
            velmar::ChurchIdentity{"c1", "central", "Igreja Central", QStringLiteral("#1565C0")});
        velmar::routers::Router::instance()->setGlobalRedirect({});
    }
    // UiFeedback is shared by the whole process, so it is reset here for each new engine.
    void qmlEngineAvailable(QQmlEngine* engine) {
        engine->addImportPath(QStringLiteral("qrc:/"));
        velmar::presenter::UiFeedback::instance()->resetForTests();
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tst_module_shell_qml, Setup)
#include "tst_module_shell_qml.moc"
