/*
 * Compares, prints and hashes navigation entries. equals and qHash read the same three fields,
 * label, icon and the address of the page component, so equal entries hash alike; a field added to
 * one must be added to the other.
 */
#include "core/shared/presenter/menu_item_destination.h"

#include <QHashFunctions>

namespace velmar::presenter {

bool MenuItemDestination::equals(const QObject* other) const {
    const auto* o = qobject_cast<const MenuItemDestination*>(other);
    return o && o->m_label == m_label && o->m_icon == m_icon && o->m_widget == m_widget;
}

QString MenuItemDestination::toString() const {
    // m_widget turns null by itself once its component is destroyed, and the text then says
    // "null".
    auto widgetText = [this] {
        return m_widget ? QStringLiteral("%1(%2)").arg(QLatin1String(m_widget->metaObject()->className()),
                                                       m_widget->url().toString())
                        : QStringLiteral("null");
    };
    const QString indicator = m_indicator.isValid() ? m_indicator.toString() : QStringLiteral("null");
    // All six values go into one arg() call, so a label containing "%2" is not filled by the next
    // value.
    return QStringLiteral("MenuItemDestination(label: %1, icon: %2, widget: %3, path: %4, indicator: %5, selected: %6)")
        .arg(m_label, m_icon, widgetText(), m_path.isNull() ? QStringLiteral("null") : m_path, indicator,
             m_selected ? QStringLiteral("true") : QStringLiteral("false"));
}

size_t qHash(const MenuItemDestination& d, size_t seed) {
    return qHashMulti(seed, d.m_label, d.m_icon, static_cast<const void*>(d.m_widget.data()));
}

}  // namespace velmar::presenter

#include "moc_menu_item_destination.cpp"
