#pragma once

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace velmar::presenter {

// The few decisions the cards make, where a test can reach them.
class CardRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit CardRules(QObject* parent = nullptr) : QObject(parent) {}

    // A share of the window's width kept between the card's bounds.
    static qreal cardWidth(qreal windowWidth, qreal share, qreal minimum, qreal maximum);
    Q_INVOKABLE qreal width(qreal windowWidth, qreal share, qreal minimum, qreal maximum) const {
        return cardWidth(windowWidth, share, minimum, maximum);
    }
    // The cards' text test: something after trimming, and not the text "null".
    Q_INVOKABLE bool shown(const QVariant& text) const;
    // A round card's label: at least one character after trimming.
    Q_INVOKABLE bool shownLabel(const QString& label) const { return !label.trimmed().isEmpty(); }
};

}  // namespace velmar::presenter
