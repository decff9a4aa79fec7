#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace velmar::presenter {

// The pinned app bar that collapses as its page scrolls: 120 high at rest, 56 once the page has
// scrolled 64 or more, with the title sliding right from 42 to 90 on the way.
namespace collapsing_bar {
constexpr qreal kExpandedHeight = 120;
constexpr qreal kCollapsedHeight = 56;
constexpr qreal kExpandedInset = 42;
constexpr qreal kInsetTravel = 48;

// The bar's height after the page scrolled `scrolled` (0 at the top; negative while pulled).
qreal height(qreal scrolled, qreal expanded = kExpandedHeight, qreal collapsed = kCollapsedHeight);
// The title's start inset at bar height h: 42 + 48 x (1 - (h - 56) / 64), kept within 42..90.
qreal titleInset(qreal h, qreal expanded = kExpandedHeight, qreal collapsed = kCollapsedHeight);
}  // namespace collapsing_bar

class AppBarRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(qreal expandedHeight READ expandedHeight CONSTANT)
    Q_PROPERTY(qreal collapsedHeight READ collapsedHeight CONSTANT)
public:
    using QObject::QObject;
    qreal expandedHeight() const { return collapsing_bar::kExpandedHeight; }
    qreal collapsedHeight() const { return collapsing_bar::kCollapsedHeight; }
    Q_INVOKABLE qreal barHeight(qreal scrolled) const { return collapsing_bar::height(scrolled); }
    Q_INVOKABLE qreal titleInset(qreal barHeight) const { return collapsing_bar::titleInset(barHeight); }
};

}  // namespace velmar::presenter
