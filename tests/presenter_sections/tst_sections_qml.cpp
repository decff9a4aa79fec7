/*
 * Runs the QML tests of the sections against a local sample service. One-time setup starts the
 * service and fills the global stores with a user, a church and the data saving setting. Each test
 * file's engine then gets the image provider, clean presenter state and the fixture sections as a
 * context property, all before its QML is loaded.
 */
#include "core/commons/icons/icon_adapter.h"
#include "core/features/moduleSection/domain/entities/module_section.h"
#include "core/features/user/domain/entities/user.h"
#include "core/sample_service.h"
#include "core/shared/presenter/kit_state.h"
#include "core/shared/presenter/network_image_provider.h"
#include "core/shared/presenter/sections/section_states.h"
#include "core/shared/presenter/ui_feedback.h"
#include "support/test_support.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(Velmar_PresenterPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Velmar_IconsPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_Dashboard_RoutersPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_Features_ModulePlugin)
Q_IMPORT_QML_PLUGIN(Velmar_Presenter_StatePlugin)
Q_IMPORT_QML_PLUGIN(Velmar_Presenter_ContainersPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_Presenter_CardsPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_Presenter_PagesPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_Presenter_SectionsPlugin)

using namespace velmar;

// The church home's sections from the shared fixture, served with the boxes' own requests by a
// local gateway, with a member signed in and the church open.
class Setup : public QObject {
    Q_OBJECT
public slots:
    void applicationAvailable() {
        test::initTestEnvironment();
        registerIconFonts();
        m_service.start();
        // Reset before the stores are filled, so that nothing in the reset can undo the values set
        // below.
        test::PlatformFakes::resetGlobals();
        UserSMStore::instance()->setCurrentUser(User::fromMap(Json{{"id", "u7"}, {"name", "Ana Souza"}}));
        ChurchSMStore::instance()->setCurrentChurch(Church("ibe-001", "batistaesperanca", "Igreja Batista Esperança", "#1E88E5"));
        SettingsSMStore::instance()->setDataSavingMode(true);
    }
    void qmlEngineAvailable(QQmlEngine* engine) {
        engine->addImportPath(QStringLiteral("qrc:/"));
        // An image provider belongs to one engine, so it is registered again for each.
        presenter::registerPresenterImageProvider(engine);
        presenter::UiFeedback::instance()->resetForTests();
        presenter::KitState::instance()->setCanGoBack(false);
        QVariantList sections;
        // Each section passes through ModuleSection and back, so QML receives the map the entity
        // writes rather than the raw fixture.
        const Json page = m_service.fixtures.message("module_section/v1/dashboard");
        for (const Json& s : page["items"])
            sections << json::toVariant(ModuleSection::fromMap(s).toMap());
        engine->rootContext()->setContextProperty(QStringLiteral("fixtureSections"), sections);
    }

private:
    // A member, so the service keeps running for as long as the setup object, across all test
    // files.
    test::SampleService m_service;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_sections_qml, Setup)
#include "tst_sections_qml.moc"
