/*
 * Runs the QML tests of the presenter's cards with the icon fonts loaded and the shared feedback
 * and navigation state reset for each test file.
 */
#include "core/commons/icons/icon_adapter.h"
#include "core/shared/presenter/kit_state.h"
#include "core/shared/presenter/ui_feedback.h"
#include "support/test_support.h"

#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(Velmar_PresenterPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Velmar_IconsPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_Dashboard_RoutersPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_Presenter_ContainersPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_Presenter_CardsPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_Presenter_PagesPlugin)

class Setup : public QObject {
    Q_OBJECT
public slots:
    void applicationAvailable() {
        velmar::test::initTestEnvironment();
        // Called from this slot because Qt's font database needs the application object to exist.
        velmar::registerIconFonts();
    }
    void qmlEngineAvailable(QQmlEngine* engine) {
        engine->addImportPath(QStringLiteral("qrc:/"));
        velmar::presenter::UiFeedback::instance()->resetForTests();
        // The flag lives in a singleton, so a test file that turns it on would change the next
        // one's starting point.
        velmar::presenter::KitState::instance()->setCanGoBack(false);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tst_presenter_cards_qml, Setup)
#include "tst_presenter_cards_qml.moc"
