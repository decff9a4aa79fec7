#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace velmar::presenter {

// What the kit's controls read of the program around them. The shell binds hideAmounts to the
// settings store and the window size to the main window; until then both keep these defaults.
class KitState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Amounts between double braces are drawn as "••••" while on.
    Q_PROPERTY(bool hideAmounts READ hideAmounts WRITE setHideAmounts NOTIFY hideAmountsChanged)
    // Logical size of the main window; 0 until a window reports it.
    Q_PROPERTY(qreal windowWidth READ windowWidth WRITE setWindowWidth NOTIFY windowChanged)
    Q_PROPERTY(qreal windowHeight READ windowHeight WRITE setWindowHeight NOTIFY windowChanged)
    // "watch", "narrow" or "wide".
    Q_PROPERTY(QString widthClass READ widthClass NOTIFY windowChanged)
    Q_PROPERTY(bool wide READ wide NOTIFY windowChanged)              // >= 580
    Q_PROPERTY(bool watch READ watch NOTIFY windowChanged)            // <= 495 square-ish
    Q_PROPERTY(bool dialogWidth READ dialogWidth NOTIFY windowChanged)  // > 500: modal pages as dialogs
    Q_PROPERTY(bool scrollbarWidth READ scrollbarWidth NOTIFY windowChanged)  // > 600
    // Whether the router can go back from the current page; false when it cannot tell.
    Q_PROPERTY(bool canGoBack READ canGoBack WRITE setCanGoBack NOTIFY canGoBackChanged)

public:
    static KitState* instance();
    static KitState* create(QQmlEngine*, QJSEngine*);

    bool hideAmounts() const { return m_hideAmounts; }
    void setHideAmounts(bool on);
    qreal windowWidth() const { return m_width; }
    qreal windowHeight() const { return m_height; }
    void setWindowWidth(qreal w);
    void setWindowHeight(qreal h);
    QString widthClass() const;
    bool wide() const;
    bool watch() const;
    bool dialogWidth() const;
    bool scrollbarWidth() const;

    bool canGoBack() const { return m_canGoBack; }
    void setCanGoBack(bool on);
    // The app bar's back button: back when possible, else the start route "/".
    Q_INVOKABLE void goBack();

signals:
    void hideAmountsChanged();
    void canGoBackChanged();
    void backRequested();
    void navigateRequested(const QString& path);
    void windowChanged();

private:
    explicit KitState(QObject* parent = nullptr) : QObject(parent) {}
    bool m_hideAmounts = false;
    qreal m_width = 0;
    qreal m_height = 0;
    bool m_canGoBack = false;
};

}  // namespace velmar::presenter
