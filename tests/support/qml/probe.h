#pragma once

#include <QJSValue>
#include <QObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QVariantList>

namespace velmar::test {

// What a QML test looks for in a drawn tree: items by objectName or by a predicate, whether an
// item can really be seen, and the texts a user sees. The walk follows visual children and the
// content item of popups and controls, so dialogs and list delegates are found too.
class Probe : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit Probe(QJSEngine* engine) : m_engine(engine) {}
    static Probe* create(QQmlEngine*, QJSEngine* engine) { return new Probe(engine); }

    // The first item (depth first) whose objectName is `match`, or for which the function
    // `match` answers true; null when there is none.
    Q_INVOKABLE QObject* find(QObject* root, const QJSValue& match) const;
    Q_INVOKABLE QVariantList findAll(QObject* root, const QJSValue& match) const;

    // Visible up the parent chain, not fully transparent, of some size, and at least partly
    // inside the window and every clipping ancestor.
    Q_INVOKABLE bool shown(QObject* item) const;

    // Nothing waits to be laid out in the item or what holds it. Until the next frame does
    // it, rows just made stand where their column has not yet placed them, one over another,
    // and a click there reaches all of them.
    Q_INVOKABLE bool laidOut(QObject* item) const;

    // The texts of the shown items under root that have a text, in tree order.
    Q_INVOKABLE QStringList texts(QObject* root) const;

    // What stands square over a rounded frame's corner under root (tests/support/drawn_corners.h).
    // A picture still being read is not judged: wait until picturesLoading(root) is false.
    Q_INVOKABLE QStringList squareCorners(QObject* root) const;
    Q_INVOKABLE bool picturesLoading(QObject* root) const;
    // Labels under root drawn in capitals although written otherwise (tests/support/drawn_corners.h).
    Q_INVOKABLE QStringList capitalisedLabels(QObject* root) const;
    // Texts under root with a character no font of the program draws (tests/support/drawn_corners.h).
    Q_INVOKABLE QStringList missingGlyphs(QObject* root) const;

    // The permission bits of a file (0600 for one only its owner may read and write); -1 when
    // there is no such file. For pictures and files a page hands to other programs.
    Q_INVOKABLE int fileMode(const QString& path) const;

    // How many objects `owner` holds directly (as their QObject parent) whose class is or derives
    // from `className` (the C++ name: "QQmlComponent", "velmar::presenter::MenuItemDestination").
    // What a page makes and should let go of again.
    Q_INVOKABLE int ownedCount(QObject* owner, const QString& className) const;

    // The mouse cursor the item's window shows now (a Qt.CursorShape), after a mouseMove.
    Q_INVOKABLE int windowCursor(QObject* item) const;

private:
    template <typename Visit>
    void walk(QObject* root, Visit&& visit) const;
    bool matches(QObject* object, const QJSValue& match) const;

    QJSEngine* m_engine;
};

}  // namespace velmar::test
