#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace velmar::presenter {

// The six arrangements of the loading placeholder. Each entry of a plan is one line of the
// column: {kind, height, widthFactor, square} where kind is "bar" (one bar), "circles" (the
// strip of seven circles), "pair" (two boxes side by side: widthFactor and secondFactor),
// "tileRow" (a square tile and two text bars) or "dotRow" (a dot and two text bars).
class LoadingPlan : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit LoadingPlan(QObject* parent = nullptr) : QObject(parent) {}
    // Any number outside 1 to 6 gives an empty plan.
    static QVariantList convertEnums(int theme);
    Q_INVOKABLE QVariantList plan(int theme) const { return convertEnums(theme); }
    // Shade of one bar, drawn once when the bar is made.
    Q_INVOKABLE qreal randomOpacity() const;
};

}  // namespace velmar::presenter
