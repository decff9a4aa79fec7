#pragma once

#include "core/shared/presenter/state/page_controller.h"

#include <QList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velmar::tuner {

// One string of an instrument.
struct TunerNote {
    QString note;
    double frequency = 0;
    QString name;
    bool operator==(const TunerNote& o) const { return note == o.note && frequency == o.frequency; }
};

// The reading of one detected frequency against an instrument.
struct TunerReading {
    TunerNote target;
    double cents = 0;
    double needle = 0;
};

// The tuner: the instrument's strings, the microphone's readings turned into the nearest
// string, its deviation in cents and the needle.
class TunerPageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList instrumentNames READ instrumentNames CONSTANT)
    Q_PROPERTY(QString selectedInstrument READ selectedInstrument NOTIFY changed)
    // Where selectedInstrument stands in instrumentNames.
    Q_PROPERTY(int selectedInstrumentIndex READ selectedInstrumentIndex NOTIFY changed)
    // The strings of the chosen instrument: {number ("1ª"), note, name, frequency ("82.4Hz"), target}.
    Q_PROPERTY(QVariantList strings READ strings NOTIFY changed)
    Q_PROPERTY(bool isListening READ isListening NOTIFY changed)
    // Hz; 0 while nothing is detected.
    Q_PROPERTY(double detectedFrequency READ detectedFrequency NOTIFY changed)
    Q_PROPERTY(bool hasTarget READ hasTarget NOTIFY changed)
    Q_PROPERTY(QString targetNote READ targetNoteLetter NOTIFY changed)
    Q_PROPERTY(QString targetName READ targetName NOTIFY changed)
    Q_PROPERTY(double cents READ cents NOTIFY changed)
    // -1 (left end) to 1 (right end): cents / 50, bounded.
    Q_PROPERTY(double needleValue READ needleValue NOTIFY changed)
    // An input device exists.
    Q_PROPERTY(bool hasPermission READ hasPermission NOTIFY changed)
    Q_PROPERTY(QString statusMessage READ statusMessage NOTIFY changed)
    // "green", "yellow" or "red" by |cents|, with its word.
    Q_PROPERTY(QString accuracyColor READ accuracyColor NOTIFY changed)
    Q_PROPERTY(QString accuracyWord READ accuracyWord NOTIFY changed)
    Q_PROPERTY(QString frequencyText READ frequencyText NOTIFY changed)
    Q_PROPERTY(QString centsText READ centsText NOTIFY changed)

public:
    explicit TunerPageController(QObject* parent = nullptr);
    ~TunerPageController() override;

    static const QList<QPair<QString, QList<TunerNote>>>& instruments();
    static QList<TunerNote> stringsOf(const QString& instrument);
    // The string nearest to the frequency (in cents), the deviation and the needle.
    static std::optional<TunerReading> readingFor(double frequency, const QList<TunerNote>& strings);
    static QString colorFor(double cents);
    static QString wordFor(double cents);

    QStringList instrumentNames() const;
    QString selectedInstrument() const { return m_instrument; }
    int selectedInstrumentIndex() const { return int(instrumentNames().indexOf(m_instrument)); }
    QVariantList strings() const;
    bool isListening() const { return m_listening; }
    double detectedFrequency() const { return m_frequency; }
    bool hasTarget() const { return m_target.has_value(); }
    QString targetNoteLetter() const { return m_target ? m_target->note : QString(); }
    QString targetName() const { return m_target ? m_target->name : QString(); }
    double cents() const { return m_cents; }
    double needleValue() const { return m_needle; }
    bool hasPermission() const { return m_permission; }
    QString statusMessage() const { return m_status; }
    QString accuracyColor() const { return colorFor(m_cents); }
    QString accuracyWord() const { return wordFor(m_cents); }
    QString frequencyText() const { return QString::number(m_frequency, 'f', 1) + QStringLiteral(" Hz"); }
    QString centsText() const { return QString::number(m_cents, 'f', 0) + QStringLiteral(" cents"); }

    Q_INVOKABLE void initState();
    Q_INVOKABLE void checkPermissions();
    Q_INVOKABLE void startListening();
    Q_INVOKABLE void stopListening();
    Q_INVOKABLE void chooseInstrument(const QString& name);
    // A frequency from the microphone.
    void onFrequency(double hz);

signals:
    void changed();

private:
    QString m_instrument = QStringLiteral("Violão");
    bool m_listening = false;
    double m_frequency = 0;
    std::optional<TunerNote> m_target;
    double m_cents = 0;
    double m_needle = 0;
    bool m_permission = false;
    QString m_status = QStringLiteral("Verificando permissões...");
};

}  // namespace velmar::tuner
