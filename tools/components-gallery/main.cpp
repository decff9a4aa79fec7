/*
 * Fills a list model with 500 generated people, hands it to Gallery.qml as an initial property and
 * runs the Qt event loop. Given --screenshot and a path, it saves one image of the window and
 * quits.
 */
#include "core/shared/presenter/state/record_list_model.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Velmar_Presenter_ComponentsPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_Presenter_StatePlugin)
Q_IMPORT_QML_PLUGIN(Velmar_ThemePlugin)

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    const QStringList args = app.arguments();
    const int shot = args.indexOf(QStringLiteral("--screenshot"));

    // Declared before the engine so that it is destroyed after it: the QML side gets only a raw
    // pointer to this model.
    velmar::presenter::RecordListModel people;
    // City and status repeat every six rows: row 3 is Campinas and Inativo, row 4 Belo Horizonte
    // and Ativo.
    QVariantList rows;
    for (int i = 0; i < 500; ++i)
        rows.append(QVariantMap{{"id", QString::number(i)}, {"name", QStringLiteral("Pessoa de nome bem comprido número %1").arg(i)},
                                {"city", i % 2 ? QStringLiteral("Campinas") : QStringLiteral("Belo Horizonte")},
                                {"status", i % 3 ? QStringLiteral("Ativo") : QStringLiteral("Inativo")}});
    people.setRecords(rows);

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.setInitialProperties({{QStringLiteral("people"), QVariant::fromValue(static_cast<QObject*>(&people))}});
    engine.load(QUrl(QStringLiteral("qrc:/Velmar/ComponentsGallery/Gallery.qml")));
    if (engine.rootObjects().isEmpty()) return 1;
    if (shot >= 0 && shot + 1 < args.size()) {
        auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
        // Fires only once app.exec() runs, leaving the scene half a second to draw before the
        // grab.
        QTimer::singleShot(500, [window, path = args.at(shot + 1)] {
            window->grabWindow().save(path);
            QCoreApplication::quit();
        });
    }
    return app.exec();
}
