#pragma once

#include <QCoro/QCoroQmlTask>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace velmar::presenter {

// The pages' door to navigation from QML: the navigator key's page operations, which the
// router answers (or a test's navigator). A page writes
//   Navigation.push("/igreja/" + id + "/news/new").then(result => ...)
// and closes itself with Navigation.pop() or Navigation.popWithResult(value).
class Navigation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Whether a page lies under the current one (a back button shows only then).
    Q_PROPERTY(bool canPop READ canPop NOTIFY canPopChanged)
public:
    static Navigation* instance();
    static Navigation* create(QQmlEngine*, QJSEngine*);

    // Opens the location with the record; the task ends with what that page closes with.
    Q_INVOKABLE QCoro::QmlTask push(const QString& location, const QVariant& record = QVariant());
    // Opens a page that has no route over the current location, with these initial properties.
    Q_INVOKABLE QCoro::QmlTask pushPage(const QUrl& page, const QVariantMap& properties = QVariantMap());
    // Replaces the whole stack.
    Q_INVOKABLE void go(const QString& location, const QVariant& record = QVariant());
    // Replaces the top page.
    Q_INVOKABLE void replace(const QString& location, const QVariant& record = QVariant());
    Q_INVOKABLE void pop();
    Q_INVOKABLE void popWithResult(const QVariant& result);
    bool canPop() const;

signals:
    void canPopChanged();
    // The page above the current one closed.
    void popped();

private:
    explicit Navigation(QObject* parent = nullptr) : QObject(parent) {}
};

}  // namespace velmar::presenter
