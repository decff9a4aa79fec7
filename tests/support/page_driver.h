#pragma once

#include "core/shared/presenter/network_image_provider.h"
#include "embedding/own_resources_only.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

namespace velmar::test {

// Drives the pages a RouterView shows in a window: finds the page on top, its buttons and
// fields, and clicks, types and drags as a user would.
class PageDriver {
public:
    explicit PageDriver(QQuickWindow* window) : m_window(window) {}

    // The StackView of the first RouterView in the window.
    QObject* stack() const { return stackUnder(m_window->contentItem()); }
    QQuickItem* top() const {
        QObject* s = stack();
        return s ? s->property("currentItem").value<QQuickItem*>() : nullptr;
    }
    // No page transition is running.
    bool settled() const {
        QObject* s = stack();
        return s && !s->property("busy").toBool();
    }
    QQuickItem* button(const QString& label) const {
        if (!top()) return nullptr;
        for (QQuickItem* item : top()->findChildren<QQuickItem*>())
            if (item->property("label").toString() == label && item->isVisible()) return item;
        return nullptr;
    }
    // The n-th shown text input of the page on top.
    QQuickItem* input(int n = 0) const {
        if (!top()) return nullptr;
        int seen = 0;
        for (QQuickItem* item : top()->findChildren<QQuickItem*>()) {
            const QMetaObject* meta = item->metaObject();
            const bool editable = meta->indexOfProperty("cursorPosition") >= 0 && meta->indexOfProperty("selectByMouse") >= 0;
            if (editable && item->isVisible() && seen++ == n) return item;
        }
        return nullptr;
    }
    template <typename T = QQuickItem>
    T* find(const QString& objectName) const {
        return top() ? top()->findChild<T*>(objectName) : nullptr;
    }
    // The error lines under the fields of the page on top (for failure messages).
    QString errorsShown() const {
        QStringList texts;
        if (top())
            for (QObject* o : top()->findChildren<QObject*>())
                if (o->metaObject()->indexOfProperty("errorText") >= 0) texts << o->property("errorText").toString();
        return texts.join(QStringLiteral(" | "));
    }

    static QPoint centreOf(const QQuickItem* item) {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }
    void click(QQuickItem* item) const {
        QVERIFY(item);
        QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centreOf(item));
    }
    void type(QQuickItem* field, const QString& text) const {
        QVERIFY(field);
        field->forceActiveFocus();
        for (const char c : text.toLatin1()) QTest::keyClick(m_window, c);
    }
    // A mouse drag from `from` by `by`, in `steps` equal moves `stepMs` apart.
    void drag(QPoint from, QPoint by, int steps = 8, int stepMs = 16) const {
        QTest::mousePress(m_window, Qt::LeftButton, Qt::NoModifier, from);
        for (int i = 1; i <= steps; ++i) QTest::mouseMove(m_window, from + by * i / steps, stepMs);
        QTest::mouseRelease(m_window, Qt::LeftButton, Qt::NoModifier, from + by, stepMs);
    }

private:
    // Searches the visual tree (items placed with setParentItem have no QObject parent).
    static QObject* stackUnder(QQuickItem* item) {
        if (QObject* s = item->property("stackView").value<QObject*>()) return s;
        for (QQuickItem* child : item->childItems())
            if (QObject* s = stackUnder(child)) return s;
        return nullptr;
    }
    QQuickWindow* m_window;
};

// A window that shows a RouterView on the process's router (it opens VELMAR_START_ROUTE).
struct RouterWindow {
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<QQuickItem> view;

    // Empty on success, else what went wrong.
    QString open(QSize size) {
        engine = std::make_unique<QQmlEngine>();
        engine->addImportPath(QStringLiteral("qrc:/"));
        velmar::presenter::registerPresenterImageProvider(engine.get());  // the kit's pictures, as the program
        velmar::embedding::refuseOutsideResources(engine.get());
        window = std::make_unique<QQuickWindow>();
        window->resize(size);
        QQmlComponent component(engine.get());
        component.setData("import QtQuick\nimport Velmar.Dashboard.Routers\nRouterView { anchors.fill: parent }", QUrl());
        view.reset(qobject_cast<QQuickItem*>(component.create()));
        if (!view) return component.errorString();
        view->setParentItem(window->contentItem());
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get())) return QStringLiteral("window not exposed");
        return {};
    }
};

}  // namespace velmar::test
