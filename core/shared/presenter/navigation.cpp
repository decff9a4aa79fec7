/*
 * Passes page operations from QML to the navigator key and relays its signals back. No navigation
 * state is kept here: canPop asks the navigator on each read, and canPopChanged tells bindings
 * when to ask again. Both pushes wrap the navigator's coroutine in a task that QML can wait on.
 */
#include "core/shared/presenter/navigation.h"

#include "core/shared/configs/navigator_key.h"
#include "core/shared/presenter/state/modal_answer.h"

#include <QCoro/QCoroQml>
#include <QQmlEngine>

namespace velmar::presenter {

Navigation* Navigation::instance() {
    // The static initialiser runs once, so the signals are connected a single time however often
    // instance() is called.
    static Navigation* navigation = [] {
        auto* made = new Navigation();
        connect(NavigatorKey::instance(), &NavigatorKey::stackChanged, made, &Navigation::canPopChanged);
        connect(NavigatorKey::instance(), &NavigatorKey::popped, made, &Navigation::popped);
        return made;
    }();
    return navigation;
}

Navigation* Navigation::create(QQmlEngine*, QJSEngine*) {
    // The QML engine must know QCoro's task type before a page can use what push returns.
    QCoro::Qml::registerTypes();
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

// A value that comes from QML reaches C++ wrapped in a QJSValue: the navigator gets it plain.
QCoro::QmlTask Navigation::push(const QString& location, const QVariant& record) {
    return QCoro::QmlTask(NavigatorKey::instance()->pushForResult(location, plainAnswer(record)));
}

QCoro::QmlTask Navigation::pushPage(const QUrl& page, const QVariantMap& properties) {
    // Unlike the records of the other calls, the properties are passed on without plainAnswer.
    return QCoro::QmlTask(NavigatorKey::instance()->pushPageForResult(page, properties));
}

void Navigation::go(const QString& location, const QVariant& record) {
    NavigatorKey::instance()->replaceAll(location, plainAnswer(record));
}

void Navigation::replace(const QString& location, const QVariant& record) {
    NavigatorKey::instance()->replace(location, plainAnswer(record));
}

void Navigation::pop() { NavigatorKey::instance()->pop(); }

void Navigation::popWithResult(const QVariant& result) { NavigatorKey::instance()->popWithResult(plainAnswer(result)); }

bool Navigation::canPop() const { return NavigatorKey::instance()->canPop(); }

}  // namespace velmar::presenter

#include "moc_navigation.cpp"
