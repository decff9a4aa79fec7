/*
 * Runs the presenter's QML tests, preparing the environment once and the shared presenter state
 * again for each test file's engine.
 */
#include "core/shared/presenter/kit_state.h"
#include "core/shared/presenter/ui_feedback.h"
#include "support/test_support.h"

#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(Velmar_PresenterPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Velmar_Presenter_StatePlugin)

// Each test file starts from a quiet kit: no toasts, amounts shown.
class Setup : public QObject {
    Q_OBJECT
public slots:
    void applicationAvailable() { velmar::test::initTestEnvironment(); }
    void qmlEngineAvailable(QQmlEngine* engine) {
        engine->addImportPath(QStringLiteral("qrc:/"));
        // These singletons outlive the engine of one test file, so what a file leaves in them
        // would otherwise reach the next.
        velmar::presenter::UiFeedback::instance()->resetForTests();
        velmar::presenter::KitState::instance()->setHideAmounts(false);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tst_presenter_qml, Setup)
#include "tst_presenter_qml.moc"
