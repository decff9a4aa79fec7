#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace velmar::presenter {

// One navigation entry of a page frame. Set once when the page creates it.
class MenuItemDestination : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString label MEMBER m_label NOTIFY changed)
    // Icon: a VIcon name ("home", "EvaIcons.homeOutline") or an image URL.
    Q_PROPERTY(QString icon MEMBER m_icon NOTIFY changed)
    // The destination's page, built the first time it is shown.
    Q_PROPERTY(QQmlComponent* widget READ widget WRITE setWidget NOTIFY changed)
    // Icon while selected; empty: `icon`.
    Q_PROPERTY(QString selectedIcon MEMBER m_selectedIcon NOTIFY changed)
    // Carried for the pages; the frame reads neither of these two nor `selected`.
    Q_PROPERTY(QString path MEMBER m_path NOTIFY changed)
    Q_PROPERTY(QVariant indicator MEMBER m_indicator NOTIFY changed)
    Q_PROPERTY(bool selected MEMBER m_selected NOTIFY changed)

public:
    explicit MenuItemDestination(QObject* parent = nullptr) : QObject(parent) {}

    QString label() const { return m_label; }
    QString icon() const { return m_icon; }
    QQmlComponent* widget() const { return m_widget; }
    QString selectedIcon() const { return m_selectedIcon; }
    void setLabel(const QString& v) { m_label = v; }
    void setIcon(const QString& v) { m_icon = v; }
    void setWidget(QQmlComponent* w) { m_widget = w; }
    void setSelectedIcon(const QString& v) { m_selectedIcon = v; }
    void setPath(const QString& v) { m_path = v; }
    void setSelected(bool v) { m_selected = v; }

    // Label, icon and page decide equality; the other fields do not.
    Q_INVOKABLE bool equals(const QObject* other) const;
    Q_INVOKABLE QString toString() const;

signals:
    void changed();

private:
    QString m_label;
    QString m_icon;
    QPointer<QQmlComponent> m_widget;
    QString m_selectedIcon;
    QString m_path;
    QVariant m_indicator;
    bool m_selected = false;

    friend size_t qHash(const MenuItemDestination& d, size_t seed);
};

size_t qHash(const MenuItemDestination& d, size_t seed = 0);

}  // namespace velmar::presenter
