#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <functional>

namespace velmar {

// How code without a screen reaches the screens: the router and the shell connect to these
// signals; nothing is emitted while no router is attached (no current context).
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

    const ThemeAccess& theme() const { return m_theme; }
    bool hasTheme() const { return m_theme.primary && m_theme.dark && m_theme.primaryForSeed; }
    void setThemeAccess(ThemeAccess access) { m_theme = std::move(access); }

    // Tests: no context, no theme.
    void reset();

signals:
    void navigate(const QString& path, velmar::NavigatorKey::Mode mode);
    void toast(const QString& text, int durationMs);

private:
    explicit NavigatorKey(QObject* parent = nullptr) : QObject(parent) {}
    bool m_hasContext = false;
    ThemeAccess m_theme;
    AwaitableGo m_awaitableGo;
};

}  // namespace velmar
