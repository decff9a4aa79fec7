#pragma once

#include "core/shared/presenter/state/page_controller.h"

#include <QtQml/qqmlregistration.h>

namespace velmar::dashboard {

// The state of a church module's home shell: which menu entry is shown, and whether the shell
// sits inside the church home page (which already shows the header and the frame).
class ModuleHomeShellState : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // Menu entry whose page is shown; 0 (the module's list) when the shell opens.
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)
    // The current route is the current church's home ("/igreja/<id>"); false without a church.
    Q_PROPERTY(bool embedded READ embedded NOTIFY embeddedChanged)

public:
    static constexpr qreal kHeaderMinWidth = 580;

    explicit ModuleHomeShellState(QObject* parent = nullptr);

    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index);
    bool embedded() const { return m_embedded; }

    static bool isEmbedded(const QString& routePath, const QString& churchId);
    // The church header shows on windows at least 580 wide, unless the shell is embedded.
    Q_INVOKABLE static bool showsHeader(qreal windowWidth, bool embedded);
    // A back request: with another entry shown, entry 0 is shown instead and the shell stays
    // (false); with entry 0 shown the shell may be left (true).
    Q_INVOKABLE bool requestBack();

signals:
    void selectedIndexChanged();
    void embeddedChanged();

private:
    void refresh();

    int m_selectedIndex = 0;
    bool m_embedded = false;
};

}  // namespace velmar::dashboard
