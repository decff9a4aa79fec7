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

// The finance module's frame (around the kit's module shell): the selected destination, the key
// whose renewal rebuilds every destination page, and the creation shortcuts.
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

public:
    explicit FinanceShellController(QObject* parent = nullptr);

    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index);
    QString refreshKey() const { return m_refreshKey; }
    QVariantList shortcuts() const;
    void setShortcutDelayMs(int ms) { m_delayMs = ms; }

    // Every destination page is thrown away and built again.
    Q_INVOKABLE void refreshAllScreen();
    // After a short pause (the menu closes), opens the shortcut's page; renews the frame when it
    // comes back with a record of its class.
    Q_INVOKABLE void openShortcut(int index);

signals:
    void selectedIndexChanged();
    void refreshKeyChanged();

private:
    int m_selectedIndex = 0;
    int m_delayMs = 400;
    QString m_refreshKey = QStringLiteral("startKeyFinance");
};

}  // namespace velmar::finance
