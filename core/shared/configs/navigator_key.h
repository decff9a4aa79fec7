#pragma once

#include "core/shared/navigation/navigator.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <functional>

namespace velmar {

// The one door to navigation. Pages and controllers push, pop and replace through the page
// operations, which go to the navigator lent to the key (the router, or a test's) whether or not
// a view shows it. Code without a screen navigates and shows toasts through go and showToast:
// the shell connects to those signals, and nothing is emitted while no router is attached (no
// current context).
// A colour as 0xAARRGGBB (the core does not link Qt Gui).
using Argb = quint32;

class NavigatorKey : public QObject {
    Q_OBJECT
public:
    enum class Mode {
        Push,        // on top of the stack
        Replace,     // in place of the current route
        ClearStack,  // the only route left
    };
    Q_ENUM(Mode)

    // What the observer reads of the theme in force.
    struct ThemeAccess {
        std::function<Argb()> primary;                     // primary colour of the current scheme
        std::function<bool()> dark;                          // brightness of the current scheme
        std::function<Argb(Argb, bool)> primaryForSeed;  // primary of a seed's scheme
    };

    static NavigatorKey* instance();

    bool hasContext() const { return m_hasContext; }
    // The router calls this when its root navigator is shown (and false when it goes away).
    void setHasContext(bool on) { m_hasContext = on; }

    void go(const QString& path, Mode mode = Mode::Push);
    // A navigation that ends when the new route is shown (sign-out and its guards included).
    // Push does not wait for the page to be popped.
    QCoro::Task<void> goAndWait(QString path, Mode mode = Mode::ClearStack);
    using AwaitableGo = std::function<QCoro::Task<void>(QString path, Mode mode)>;
    // The shell lends the router's awaitable navigation.
    void setAwaitableGo(AwaitableGo go) { m_awaitableGo = std::move(go); }
    void showToast(const QString& text, int durationMs = 3000);

    // --- page operations -----------------------------------------------------------------
    // Where they go: a test's navigator while one is lent, else the default one (the router
    // lends itself for the whole process, made on first use). None: nothing happens and a push
    // ends at once with an empty result.
    navigation::Navigator* navigator() const;
    void setDefaultNavigator(std::function<navigation::Navigator*()> make) { m_defaultNavigator = std::move(make); }
    // Tests: navigation goes to `navigator` until reset() or another one is lent.
    void setNavigator(navigation::Navigator* navigator) { m_navigator = navigator; }

    // Opens the location with the record; ends with what that page closes with (Navigator).
    QCoro::Task<QVariant> pushForResult(QString location, QVariant record = {});
    // Opens the location with the record without waiting for it to close.
    void push(const QString& location, const QVariant& record = {});
    QCoro::Task<QVariant> pushPageForResult(QUrl page, QVariantMap properties = {});
    // Replaces the whole stack; replaceAll does not wait for the page to show.
    QCoro::Task<void> goTo(QString location, QVariant record = {});
    void replaceAll(const QString& location, const QVariant& record = {});
    // Replaces the top page; replace does not wait for the page to show.
    QCoro::Task<void> replaceTop(QString location, QVariant record = {});
    void replace(const QString& location, const QVariant& record = {});
    void pop() { popWithResult(QVariant()); }
    void popWithResult(const QVariant& result);
    bool canPop() const;
    // A route of the table matches the path; false without a navigator.
    bool hasRoute(const QString& path) const;

    const ThemeAccess& theme() const { return m_theme; }
    bool hasTheme() const { return m_theme.primary && m_theme.dark && m_theme.primaryForSeed; }
    void setThemeAccess(ThemeAccess access) { m_theme = std::move(access); }

    // Tests: no context, no theme, no lent navigator (the default one stays).
    void reset();

signals:
    void navigate(const QString& path, velmar::NavigatorKey::Mode mode);
    // The default navigator's stack changed (canPop may differ); a page above was popped.
    void stackChanged();
    void popped();
    void toast(const QString& text, int durationMs);

private:
    explicit NavigatorKey(QObject* parent = nullptr) : QObject(parent) {}
    bool m_hasContext = false;
    ThemeAccess m_theme;
    AwaitableGo m_awaitableGo;
    navigation::Navigator* m_navigator = nullptr;
    std::function<navigation::Navigator*()> m_defaultNavigator;
};

}  // namespace velmar
