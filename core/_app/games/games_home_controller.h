#pragma once

#include <QObject>
#include <QSet>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace velmar::games {

// One entry of the games catalogue.
struct Game {
    QString title;
    QString route;
    QString image;
    QStringList tags;
    QString description;
    bool highlighted = false;

    QVariantMap toVariant() const;
};

// The games hub: the fixed catalogue narrowed by the selected tags (a game passes with any
// one of them).
class GamesHomeController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList tags READ tags CONSTANT)
    Q_PROPERTY(QStringList selectedTags READ selectedTags NOTIFY selectionChanged)
    // The catalogue entries the selection lets through, in catalogue order.
    Q_PROPERTY(QVariantList filteredGames READ filteredGames NOTIFY selectionChanged)
    Q_PROPERTY(QVariantList highlightedGames READ highlightedGames NOTIFY selectionChanged)
    // The large card: only without a selection and with a highlighted game; empty otherwise.
    // A QVariant, so QML reads the card's fields without the lint checking a map's members.
    Q_PROPERTY(QVariant largeCardGame READ largeCardGame NOTIFY selectionChanged)
public:
    explicit GamesHomeController(QObject* parent = nullptr) : QObject(parent) {}

    static const QList<Game>& catalogue();
    QStringList tags() const;
    QStringList selectedTags() const;
    QList<Game> filtered() const;
    QVariantList filteredGames() const;
    QVariantList highlightedGames() const;
    QVariant largeCardGame() const;

    Q_INVOKABLE void setTagSelected(const QString& tag, bool selected);

signals:
    void selectionChanged();

private:
    QSet<QString> m_selected;
};

}  // namespace velmar::games
