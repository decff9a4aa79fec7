#pragma once

#include "core/shared/presenter/state/page_controller.h"

#include <QCoro/QCoroTask>
#include <QVariant>

#include <functional>

namespace velmar::finance {

// The creation shortcuts of the finance frame's "+" button, in the order shown.
enum class Shortcut { transaction, account, category, costCenter };
// Whether a creation page that closed with `result` changed something the destinations show:
// only a record of the shortcut's own class does.
bool renewsFrame(Shortcut shortcut, const QVariant& result);
// "/igreja/<church>/manager/finance/transaction/new" and the others.
QString shortcutLocation(Shortcut shortcut, const QString& churchId);

// The finance module's frame: the selected destination, the key whose renewal rebuilds every
// destination page, and the creation shortcuts.
class FinanceShellController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // Index of the shown destination (0 overview, 1 transactions, 2 accounts, 3 reports, 4 more);
    // kept across renewals.
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)
    // Identity of the destination pages: "startKeyFinance", then the renewal time in microseconds.
    Q_PROPERTY(QString refreshKey READ refreshKey NOTIFY refreshKeyChanged)
    // [{label, icon}] of the four shortcuts.
    Q_PROPERTY(QVariantList shortcuts READ shortcuts CONSTANT)
    // The location shown; at the church root ("/igreja/<id>") the frame drops header and border.
    Q_PROPERTY(QString location READ location WRITE setLocation NOTIFY locationChanged)
    Q_PROPERTY(bool atChurchRoot READ atChurchRoot NOTIFY locationChanged)

public:
    using Navigate = std::function<QCoro::Task<QVariant>(QString)>;

    explicit FinanceShellController(QObject* parent = nullptr);

    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index);
    QString refreshKey() const { return m_refreshKey; }
    QVariantList shortcuts() const;
    QString location() const { return m_location; }
    void setLocation(const QString& location);
    bool atChurchRoot() const;
    // Tests: how a shortcut's page is opened and awaited (the router otherwise).
    void setNavigate(Navigate navigate) { m_navigate = std::move(navigate); }
    void setShortcutDelayMs(int ms) { m_delayMs = ms; }

    // Every destination page is thrown away and built again.
    Q_INVOKABLE void refreshAllScreen();
    // After a short pause (the menu closes), opens the shortcut's page; renews the frame when it
    // comes back with a record of its class.
    Q_INVOKABLE void openShortcut(int index);
    // The header stands above the content on a wide window away from the church root.
    Q_INVOKABLE bool showsHeader(qreal windowWidth) const;

signals:
    void selectedIndexChanged();
    void refreshKeyChanged();
    void locationChanged();

private:
    int m_selectedIndex = 0;
    int m_delayMs = 400;
    QString m_refreshKey = QStringLiteral("startKeyFinance");
    QString m_location;
    Navigate m_navigate;
};

}  // namespace velmar::finance
