#pragma once

#include "core/shared/presenter/state/page_controller.h"
#include "dashboard/ui/shell/own_route.h"

#include <QVariantList>

namespace velmar::church_home {

// The church home's frame: "Inicio" followed by the features the user pinned for this church.
// They are read when the page opens and again whenever the user comes back to it, so a feature
// pinned or unpinned on a page opened from here shows at once.
class ChurchHomePageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // {key, label, icon, route, pageUrl, inputs} per pinned feature, in stored order; empty until read.
    Q_PROPERTY(QVariantList favorites READ favorites NOTIFY favoritesChanged)
    // The chosen destination; 0 is "Inicio".
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)
    // Only "Inicio": the navigation is a side bar.
    Q_PROPERTY(bool homeOnly READ homeOnly NOTIFY favoritesChanged)
    // The favourites were read (a failed read counts: no favourites).
    Q_PROPERTY(bool ready READ ready NOTIFY favoritesChanged)
public:
    explicit ChurchHomePageController(QObject* parent = nullptr);

    const QVariantList& favorites() const { return m_favorites; }
    int selectedIndex() const { return m_selected; }
    void setSelectedIndex(int index);
    bool homeOnly() const { return m_favorites.isEmpty(); }
    bool ready() const { return m_ready; }

    // Reads the current church's favourites; the chosen feature stays chosen while it is pinned,
    // else "Inicio" is.
    Q_INVOKABLE void load();

signals:
    void favoritesChanged();
    void selectedIndexChanged();

private:
    QVariantList m_favorites;
    int m_selected = 0;
    bool m_ready = false;
    // The router entry this page stands on, if it was opened on its own route.
    const dashboard::OwnRoute m_ownRoute;
};

}  // namespace velmar::church_home
