#pragma once

#include "core/features/church/domain/entities/church.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velmar::church_home {

// One item of the church's public profile, read from the church record.
struct ProfileCriterion {
    QString title;
    QString description;
    QString route;   // route-table path, ":churchId" still in it
    bool counted;    // counts in the score
    bool done;       // the row shows as done (stricter for texts: blanks and "null" are missing)
};

// The eight items in display order.
QList<ProfileCriterion> profileCriteria(const Church& church);
// The score, 0 to 100 in steps of 12.5; 0 without a church.
double calculateProgress(const std::optional<Church>& church);
// The score truncated towards zero (62.5 -> 62).
int wholeScore(double score);
// "Score baixo" below 51, "Score bom" to 74, "Score ótimo" from 75 (by the whole score).
QString scoreTier(double score);

// The profile score of the current church for the home card and the score sheet; follows the
// church store and the dashboard sections.
class ChurchProfileScore : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // 0 to 100 in steps of 12.5.
    Q_PROPERTY(double score READ score NOTIFY changed)
    // The whole part of the score as text ("62").
    Q_PROPERTY(QString scoreText READ scoreText NOTIFY changed)
    Q_PROPERTY(QString tier READ tier NOTIFY changed)
    // The home card is shown: the user has dashboard sections and the score is below 100.
    Q_PROPERTY(bool showCard READ showCard NOTIFY changed)
    // {title, description, done, route} per item, in order; route with the church's id.
    Q_PROPERTY(QVariantList criteria READ criteria NOTIFY changed)
    // "Última atualização em dd/MM/yyyy - HH:mm" (only the label for an unreadable date).
    Q_PROPERTY(QString lastUpdateText READ lastUpdateText NOTIFY changed)
public:
    explicit ChurchProfileScore(QObject* parent = nullptr);

    double score() const;
    QString scoreText() const { return QString::number(wholeScore(score())); }
    QString tier() const { return scoreTier(score()); }
    bool showCard() const;
    QVariantList criteria() const;
    QString lastUpdateText() const;

signals:
    void changed();
};

}  // namespace velmar::church_home
