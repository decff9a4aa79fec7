// The kit gallery: one window with every house control in its states.
//   velmar-kit-gallery [--dark] [--narrow|--watch] [--hide-amounts] [--feedback|--loading]
//                      [--sheet] [--scroll Y] [--size WxH] [--screenshot file.png]
// The same choices can come from VELMAR_GALLERY_DARK, VELMAR_GALLERY_NARROW and
// VELMAR_GALLERY_SCREENSHOT.
#include "core/commons/icons/icon_adapter.h"
#include "core/commons/theme/theme.h"
#include "core/commons/icons/icon_adapter.h"
#include "core/shared/presenter/kit_state.h"
#include "core/shared/presenter/network_image_provider.h"
#include "core/shared/presenter/state/module_list_controller.h"
#include "core/shared/presenter/ui_feedback.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

// Opens one QML page of house controls in a window, in a state chosen by options and environment
// variables. The choices first settle the theme, the hiding of amounts and the window size, then
// the page's address and a map of starting properties. The engine must receive its import path,
// image provider and that map before it loads the page. Feedback and the loading overlay are asked
// for once the window exists. With a screenshot file named, a timer saves the window and ends the
// program; otherwise it stays in the event loop.
Q_IMPORT_QML_PLUGIN(Velmar_PresenterPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Velmar_Presenter_StatePlugin)
Q_IMPORT_QML_PLUGIN(Velmar_IconsPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_Dashboard_RoutersPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_Presenter_ContainersPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_Presenter_CardsPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_Presenter_PagesPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_Presenter_UiPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_Presenter_ComponentsPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_Presenter_InputsPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_Presenter_DocumentsPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_Dashboard_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_Dashboard_HeadersPlugin)

namespace {
// 45 sample canteens, every third one hidden, paged and filtered by visibility as the service does.
velmar::presenter::ModuleListController* sampleCanteens(QObject* parent) {
    using namespace velmar::presenter;
    // The request is taken by value, so the coroutine keeps its own copy for as long as it runs.
    // Filtering comes before paging, so offsets count matching canteens: of the 45, 30 are visible
    // and 15 (c3, c6 up to c45) are hidden.
    auto fetch = [](PageRequest request) -> QCoro::Task<PageResult> {
        QVariantList all;
        for (int i = 1; i <= 45; ++i) {
            const bool visible = i % 3 != 0;
            const QVariant wanted = request.filters.value(QStringLiteral("visibility"));
            // An invalid value means no visibility was asked for, so every canteen stays. Without
            // the isValid test it would read as false and leave just the hidden ones.
            if (wanted.isValid() && wanted.toBool() != visible) continue;
            all.append(QVariantMap{{QStringLiteral("id"), QStringLiteral("c%1").arg(i)},
                                   {QStringLiteral("title"), QStringLiteral("Cantina %1").arg(i)},
                                   {QStringLiteral("description"), QStringLiteral("Lanches e bebidas do culto de domingo")},
                                   {QStringLiteral("visibility"), visible}});
        }
        PageResult page;
        // mid copes with a short last page: offset 30 and limit 30 on the unfiltered list give the
        // 15 items c31 to c45, and an offset past the end gives none. The total below is the size
        // before this cut, so the caller can tell whether more remains.
        page.items = all.mid(request.offset, request.limit);
        page.totalCount = int(all.size());
        co_return page;
    };
    // The key "visibility" has to match the one the fetch above reads, or choosing a chip would
    // filter nothing.
    const QList<FilterChipRow> chips{{QStringLiteral("visibility"), QStringLiteral("visibility"),
                                      {{QStringLiteral("Todos"), {}}, {QStringLiteral("Ativos"), true}, {QStringLiteral("Inativos"), false}}}};
    return new ModuleListController(30, fetch, chips, parent);
}
}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("velmar-kit-gallery"));
    // The style has to be set before any QML that imports Qt Quick Controls is loaded; after that
    // it no longer takes effect.
    QQuickStyle::setStyle(QStringLiteral("Material"));
    velmar::registerIconFonts();

    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption dark(QStringLiteral("dark"), QStringLiteral("Dark theme."));
    QCommandLineOption narrow(QStringLiteral("narrow"), QStringLiteral("A narrow window (420 wide)."));
    QCommandLineOption watch(QStringLiteral("watch"), QStringLiteral("A watch-sized window (400 by 400)."));
    QCommandLineOption hide(QStringLiteral("hide-amounts"), QStringLiteral("Amounts hidden."));
    QCommandLineOption feedback(QStringLiteral("feedback"), QStringLiteral("Show a toast, a notification and a dialog."));
    QCommandLineOption loading(QStringLiteral("loading"), QStringLiteral("Show the loading overlay."));
    QCommandLineOption sheet(QStringLiteral("sheet"), QStringLiteral("Open the options sheet."));
    QCommandLineOption scroll(QStringLiteral("scroll"), QStringLiteral("Scroll the page down by this much."), QStringLiteral("y"));
    QCommandLineOption size(QStringLiteral("size"), QStringLiteral("Window size."), QStringLiteral("WxH"));
    QCommandLineOption cards(QStringLiteral("cards"), QStringLiteral("The cards, state views and media fields page."));
    QCommandLineOption pieces(QStringLiteral("pieces"), QStringLiteral("The module list, charts, sheet, routeless page and receipt page."));
    QCommandLineOption inputs(QStringLiteral("inputs"), QStringLiteral("The phone and date fields, QR options and scanner."));
    QCommandLineOption table(QStringLiteral("table"), QStringLiteral("The module list as a table."));
    QCommandLineOption onePage(QStringLiteral("page"), QStringLiteral("Another gallery page (IconChooserGallery, ...)."), QStringLiteral("name"));
    QCommandLineOption documentUrl(QStringLiteral("document-url"), QStringLiteral("Address of the document page's sample."), QStringLiteral("url"));
    QCommandLineOption shot(QStringLiteral("screenshot"), QStringLiteral("Save the window and quit."), QStringLiteral("file"));
    parser.addOptions({onePage, documentUrl, cards, pieces, inputs, table, dark, narrow, watch, hide, feedback, loading, sheet, scroll, size, shot});
    // Ends the program here on --help or on an option it does not know, so the code below sees
    // only options that parsed.
    parser.process(app);

    // An unset variable or one that is not a number counts as 0: "1" switches a choice on, while
    // "true" does not.
    auto env = [](const char* name) { return qEnvironmentVariableIntValue(name) != 0; };
    const bool isDark = parser.isSet(dark) || env("VELMAR_GALLERY_DARK");
    const bool isNarrow = parser.isSet(narrow) || env("VELMAR_GALLERY_NARROW");
    QString screenshot = parser.value(shot);
    if (screenshot.isEmpty()) screenshot = qEnvironmentVariable("VELMAR_GALLERY_SCREENSHOT");

    // --watch wins over a narrow window, and a well-formed --size below replaces either.
    QSize windowSize = parser.isSet(watch) ? QSize(400, 400) : isNarrow ? QSize(420, 3300) : QSize(1280, 1900);
    if (parser.isSet(size)) {
        const QStringList parts = parser.value(size).split(QLatin1Char('x'));
        // "800x600" splits into two parts and is used. "800", or "800X600" with a capital X, gives
        // one part and leaves the size chosen above.
        if (parts.size() == 2) windowSize = QSize(parts[0].toInt(), parts[1].toInt());
    }

    velmar::Theme::instance()->setDark(isDark);
    velmar::presenter::KitState::instance()->setHideAmounts(parser.isSet(hide));

    velmar::registerIconFonts();
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    velmar::presenter::registerPresenterImageProvider(&engine);
    QVariantMap initial{{QStringLiteral("width"), windowSize.width()},
                        {QStringLiteral("height"), windowSize.height()},
                        {QStringLiteral("showSheet"), parser.isSet(sheet)},
                        {QStringLiteral("scrollTo"), parser.value(scroll).toDouble()}};
    // Each later test overrides the earlier ones, so --inputs beats --cards, --pieces beats both,
    // and --page beats them all.
    QString page = QStringLiteral("qrc:/Velmar/KitGallery/Gallery.qml");
    if (parser.isSet(cards)) page = QStringLiteral("qrc:/Velmar/KitGallery/CardsGallery.qml");
    if (parser.isSet(inputs)) page = QStringLiteral("qrc:/Velmar/KitGallery/TypedInputsGallery.qml");
    if (parser.isSet(pieces)) {
        page = QStringLiteral("qrc:/Velmar/KitGallery/PiecesGallery.qml");
        auto* canteens = sampleCanteens(&app);
        canteens->setGridView(!parser.isSet(table));
        initial.insert(QStringLiteral("canteens"), QVariant::fromValue(canteens));
    }
    // The name is given without its ".qml" ending. The map is replaced, not extended, so the page
    // gets just a size and need not declare showSheet, scrollTo or canteens. The document address
    // is added afterwards and so survives.
    if (parser.isSet(onePage)) page = QStringLiteral("qrc:/Velmar/KitGallery/%1.qml").arg(parser.value(onePage)), initial = {{QStringLiteral("width"), windowSize.width()}, {QStringLiteral("height"), windowSize.height()}};
    if (parser.isSet(documentUrl)) initial.insert(QStringLiteral("documentUrl"), parser.value(documentUrl));
    engine.setInitialProperties(initial);
    engine.load(QUrl(page));
    // A failed load shows itself as an empty list of root objects. Exit code 1 covers this and a
    // page whose root is not a window.
    if (engine.rootObjects().isEmpty()) return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    if (!window) return 1;

    auto* ui = velmar::presenter::UiFeedback::instance();
    if (parser.isSet(feedback)) {
        ui->showToast(QStringLiteral("Alterações salvas com sucesso"), 60000);
        ui->showNotification(QStringLiteral("Nova doação"), QStringLiteral("Você recebeu uma doação de {{R$ 50,00}}."));
        ui->showDialog(QStringLiteral("Ocorreu um erro"), QStringLiteral("Não foi possível salvar o saldo de {{R$ 1.250,00}}."));
    }
    if (parser.isSet(loading)) ui->showLoading();

    if (!screenshot.isEmpty()) {
        const int delay = qEnvironmentVariableIntValue("VELMAR_SCREENSHOT_DELAY_MS");
        // The wait gives the page time to settle before it is grabbed. It starts counting down in
        // the event loop below; an unset, zero, negative or non-numeric delay becomes 1500 ms.
        QTimer::singleShot(delay > 0 ? delay : 1500, &app, [window, screenshot, &app] {
            // The image format follows the file's ending. An unknown ending or a path that cannot
            // be written makes save return false, and the program then exits with 2, distinct from
            // the 1 of a page that did not open.
            const bool saved = window->grabWindow().save(screenshot);
            app.exit(saved ? 0 : 2);
        });
    }
    return app.exec();
}
