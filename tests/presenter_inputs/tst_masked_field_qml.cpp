/*
 * Runs the masked field's QML tests; they need only the test environment and the import path under
 * which the QML modules compiled into the program are found.
 */
#include "support/test_support.h"

#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(Velmar_PresenterPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_ThemePlugin)

class Setup : public QObject {
    Q_OBJECT
public slots:
    void applicationAvailable() { velmar::test::initTestEnvironment(); }
    void qmlEngineAvailable(QQmlEngine* engine) { engine->addImportPath(QStringLiteral("qrc:/")); }
};

QUICK_TEST_MAIN_WITH_SETUP(tst_masked_field_qml, Setup)
#include "tst_masked_field_qml.moc"
