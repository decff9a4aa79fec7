#pragma once

#include "dashboard/features/finance/regime_contabil.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace velmar::finance {

// The accounting-views tutorial: the view shown and its texts.
class TutorialMetricFinancePageState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Index of the view shown (regimeValues()); starts at the view it was opened with.
    Q_PROPERTY(int regime READ regime WRITE setRegime NOTIFY regimeChanged)
    Q_PROPERTY(QString title READ title NOTIFY regimeChanged)
    // The four paragraphs one blank line apart.
    Q_PROPERTY(QString explanation READ explanation NOTIFY regimeChanged)
    Q_PROPERTY(QString summary READ summary NOTIFY regimeChanged)
    Q_PROPERTY(QVariantList regimes READ regimes CONSTANT)

public:
    using QObject::QObject;

    int regime() const { return static_cast<int>(m_regime); }
    // An index outside the three views is ignored.
    void setRegime(int index);
    QString title() const { return tutorialOf(m_regime).title; }
    QString explanation() const { return tutorialOf(m_regime).explanation(); }
    QString summary() const { return tutorialOf(m_regime).summary; }
    QVariantList regimes() const { return regimeChoices(); }

signals:
    void regimeChanged();

private:
    RegimeContabil m_regime = RegimeContabil::fluxoCaixa;
};

}  // namespace velmar::finance
