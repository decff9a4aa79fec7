/*
 * Plays a sign-in through the QML pages: a RouterView is shown in a window, fields and buttons are
 * found by walking the item tree, and synthetic key and mouse events drive them. The environment,
 * gateway and platform are set up before the view is created, because the view opens on the
 * configured start route. The helpers share the window and view members and look at the page on
 * top of the stack. The outcome is read from the router, the user state and the secure storage.
 */
#include "auth_test_fixture.h"

#include "core/commons/icons/icon_adapter.h"
#include "core/shared/configs/globals.h"
#include "gateway/fixture_store.h"
#include "sim_handlers.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

// Statically linked QML plug-ins need this import, or the linker may drop them and the QML import
// fails. The name is the module's with underscores for dots, so Velmar.App.Auth becomes
// Velmar_App_AuthPlugin.
Q_IMPORT_QML_PLUGIN(Velmar_App_AuthPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_Dashboard_RoutersPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_PresenterPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_Presenter_StatePlugin)
Q_IMPORT_QML_PLUGIN(Velmar_Presenter_ComponentsPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Velmar_IconsPlugin)

using namespace velmar;

// The sign-in pages as the user meets them, against the sample gateway's handlers: typing
// into the fields and pressing the buttons of the drawn pages.
class TestSignInPages : public QObject {
    Q_OBJECT

    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    // Attached to the window by setParentItem, which sets the visual parent but not the owner, so
    // the test deletes it itself.
    QQuickItem* view = nullptr;

    // Null until the view has a stack with a current item. input() and button() use the result
    // directly, so the waits below test top() first.
    QQuickItem* top() {
        QObject* stack = view->property("stackView").value<QObject*>();
        return stack ? stack->property("currentItem").value<QQuickItem*>() : nullptr;
    }
    // The n-th text input of the page shown on top.
    QQuickItem* input(int n) {
        int seen = 0;
        for (QQuickItem* item : top()->findChildren<QQuickItem*>()) {
            const QMetaObject* meta = item->metaObject();
            // Text inputs are recognised by two properties they have together, since the QML types
            // offer no public C++ class to cast to.
            const bool editable = meta->indexOfProperty("cursorPosition") >= 0 && meta->indexOfProperty("selectByMouse") >= 0;
            // The count goes up for visible editable items alone, so hidden fields do not shift n;
            // input(0) is the first visible one.
            if (editable && item->isVisible() && seen++ == n)
                return item;
        }
        return nullptr;
    }
    QQuickItem* button(const QString& label) {
        for (QQuickItem* item : top()->findChildren<QQuickItem*>())
            if (item->property("label").toString() == label && item->isVisible()) return item;
        return nullptr;
    }
    void click(QQuickItem* item) {
        QVERIFY(item);
        // Mouse events take window coordinates: a 200 x 40 item with its corner at (100, 300) is
        // pressed at (200, 320).
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    }
    // The line under the field of the page on top, if any (for failure messages).
    QString errorShown() {
        QStringList texts;
        for (QObject* o : top()->findChildren<QObject*>())
            if (o->metaObject()->indexOfProperty("errorText") >= 0) texts << o->property("errorText").toString();
        return texts.join(QStringLiteral(" | "));
    }
    void type(QQuickItem* field, const QString& text) {
        QVERIFY(field);
        // Key events are sent to the window, which passes them to the item with active focus;
        // without this line the text would go elsewhere.
        field->forceActiveFocus();
        for (const char c : text.toLatin1()) QTest::keyClick(window.get(), c);
    }

private slots:
    void initTestCase() {
        qputenv("VELMAR_CONNECTIVITY_HOST", "127.0.0.1");
        qputenv("VELMAR_START_ROUTE", "/auth/user/onboarding");  // where the view opens
        sim::registerSimHandlers(m_gw, m_fixtures);
        m_gw.useForThisProcess();
        m_platform.install();
        registerIconFonts();
    }

    void signsInThroughTheDrawnPages() {
        test::resetFlow(m_platform);
        engine = std::make_unique<QQmlEngine>();
        engine->addImportPath(QStringLiteral("qrc:/"));
        window = std::make_unique<QQuickWindow>();
        window->resize(800, 900);
        QQmlComponent component(engine.get());
        component.setData("import QtQuick\nimport Velmar.Dashboard.Routers\nRouterView { anchors.fill: parent }", QUrl());
        view = qobject_cast<QQuickItem*>(component.create());
        QVERIFY2(view, qPrintable(component.errorString()));
        view->setParentItem(window->contentItem());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QTRY_COMPARE(test::topLocation(), "/auth/user/onboarding");
        QTRY_VERIFY(top() && button("Continuar"));
        // While the stack is busy the page is still moving, and a position computed then could
        // miss the button.
        QTRY_VERIFY(!view->property("stackView").value<QObject*>()->property("busy").toBool());

        type(input(0), "demo@velmar.app");
        click(button("Continuar"));
        QTRY_COMPARE(test::topLocation(), "/auth/user/login");
        QTRY_VERIFY(top() && button("Acessar") && input(0));
        QTRY_VERIFY(!view->property("stackView").value<QObject*>()->property("busy").toBool());  // transition over
        type(input(0), "Velmar@2026");
        click(button("Acessar"));
        QObject* login = top()->findChild<QObject*>(QString(), Qt::FindChildrenRecursively);
        Q_UNUSED(login);
        QTRY_VERIFY2(userSM()->current().has_value(), qPrintable(errorShown()));
        // A depth of one means the sign-in pages were replaced, not left below the home page where
        // going back would reach them.
        QTRY_COMPARE(routers::Router::instance()->depth(), 1);
        QCOMPARE(test::topLocation(), "/");
        QCOMPARE(userSM()->current()->name, "Ana Souza");
        QVERIFY(m_platform.secure.contains("accessToken"));

        // The view goes before the window that shows it and the engine that created it.
        delete view;
        view = nullptr;
        window.reset();
        engine.reset();
    }

private:
    test::FixtureStore m_fixtures;
    test::TestGateway m_gw;
    test::PlatformFakes m_platform;
};

VELMAR_TEST_MAIN(TestSignInPages)
#include "tst_sign_in_pages.moc"
