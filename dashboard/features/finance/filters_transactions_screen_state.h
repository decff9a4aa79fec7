#pragma once

#include "core/features/finance/domain/entities/balance_records.h"
#include "core/shared/presenter/state/page_controller.h"

#include <QDate>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velmar::finance {

// The filter screen's rules, reachable without the screen.
namespace filter_screen {
// The sections a caller can hide, in the screen's order.
const QStringList& fieldNames();
// An ISO date-time as day/month/year of its own calendar fields (no zone conversion); "" when
// it does not parse.
QString formatDate(const QString& iso);
// A picked day as the screen stores it: local midnight, no zone ("2026-03-01T00:00:00.000").
QString isoDay(const QDate& day);
// A money field's text as the cents text the filters carry ("" for an empty field).
QString centsText(const QString& fieldText);
// The period's and the amounts' messages; "" when they are fine.
QString periodError(const QVariant& start, const QVariant& end);
QString amountError(const QVariant& min, const QVariant& max);
}  // namespace filter_screen

// "Filtros": a working copy of the transaction filters, the church's accounts, cost centres
// and categories as chips, and "Aplicar" answering all fifteen values as one map.
class FiltersTransactionsScreenState : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // What the caller hands in: any of the fifteen keys (absent lists count as empty).
    Q_PROPERTY(QVariantMap values READ values WRITE setValues NOTIFY changed)
    // Sections not shown, as FilterField names ("dates", "amount", ...); "Limpar" leaves them.
    Q_PROPERTY(QStringList hiddenFields READ hiddenFields WRITE setHiddenFields NOTIFY changed)
    // Every FilterField name with whether its section shows.
    Q_PROPERTY(QVariant shownFields READ shownFields NOTIFY changed)
    // The options are on their way (spinner) / could not be loaded (loadError says why).
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool loadFailed READ loadFailed NOTIFY changed)
    Q_PROPERTY(QString loadError READ loadError NOTIFY changed)
    Q_PROPERTY(QString periodError READ periodError NOTIFY changed)
    Q_PROPERTY(QString amountError READ amountError NOTIFY changed)
    // "competenceDate", "dueDate", "paymentDate" or "" for none chosen.
    Q_PROPERTY(QString dateField READ dateField WRITE setDateField NOTIFY changed)
    Q_PROPERTY(QString startText READ startText NOTIFY changed)
    Q_PROPERTY(QString endText READ endText NOTIFY changed)
    Q_PROPERTY(QString minAmountText READ minAmountText WRITE setMinAmountText NOTIFY changed)
    Q_PROPERTY(QString maxAmountText READ maxAmountText WRITE setMaxAmountText NOTIFY changed)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY changed)
    // "null" (any), "true" or "false", as the two drop-downs hold them.
    Q_PROPERTY(QString isRecurring READ isRecurring WRITE setRecurring NOTIFY changed)
    Q_PROPERTY(QString isReconciled READ isReconciled WRITE setReconciled NOTIFY changed)
    Q_PROPERTY(QVariantList dateFieldItems READ dateFieldItems CONSTANT)
    Q_PROPERTY(QDate firstDate READ firstDate CONSTANT)
    Q_PROPERTY(QDate lastDate READ lastDate CONSTANT)

public:
    explicit FiltersTransactionsScreenState(QObject* parent = nullptr);

    QVariantMap values() const { return m_values; }
    void setValues(const QVariantMap& values);
    QStringList hiddenFields() const { return m_hidden; }
    void setHiddenFields(const QStringList& fields);
    bool loading() const { return m_loading; }
    bool loadFailed() const { return m_loadFailed; }
    QString loadError() const { return m_loadError; }
    QString periodError() const { return m_periodError; }
    QString amountError() const { return m_amountError; }
    QString dateField() const { return m_values.value(QStringLiteral("dateField")).toString(); }
    void setDateField(const QString& key);
    QString startText() const { return m_startText; }
    QString endText() const { return m_endText; }
    QString minAmountText() const { return m_minText; }
    void setMinAmountText(const QString& text);
    QString maxAmountText() const { return m_maxText; }
    void setMaxAmountText(const QString& text);
    QString search() const { return m_values.value(QStringLiteral("search")).toString(); }
    void setSearch(const QString& text);
    QString isRecurring() const { return flagText(QStringLiteral("isRecurring")); }
    void setRecurring(const QString& text) { setFlag(QStringLiteral("isRecurring"), text); }
    QString isReconciled() const { return flagText(QStringLiteral("isReconciled")); }
    void setReconciled(const QString& text) { setFlag(QStringLiteral("isReconciled"), text); }
    QVariantList dateFieldItems() const;
    QDate firstDate() const { return QDate(2000, 1, 1); }
    QDate lastDate() const { return QDate(2100, 1, 1); }

    // Copies the inputs and loads the options once.
    Q_INVOKABLE void initState();
    Q_INVOKABLE bool shouldShowField(const QString& field) const { return !m_hidden.contains(field); }
    QVariantMap shownFields() const;
    // One section's chips as [{label, value, selected}]: "type", "status", "paymentMethods"
    // from their tables, "costCenters", "categories", "accounts" from the loaded options.
    Q_INVOKABLE QVariantList chips(const QString& list) const;
    // False while that section's options are not loaded (the section is left out).
    Q_INVOKABLE bool hasOptions(const QString& list) const;
    Q_INVOKABLE void toggle(const QString& list, const QString& key);
    // Where the picker opens for "start" or "end".
    Q_INVOKABLE QDate pickerDate(const QString& which) const;
    Q_INVOKABLE void pickDate(const QString& which, const QDate& day);
    Q_INVOKABLE void clearFilters();
    // The fifteen values when both ranges are valid; otherwise null, after the
    // "Erro de Validação" dialog.
    Q_INVOKABLE QVariant apply();

signals:
    void changed();

private:
    QString flagText(const QString& key) const;
    void setFlag(const QString& key, const QString& text);
    void validateDates();
    void validateAmounts();

    QVariantMap m_values;
    QStringList m_hidden;
    std::optional<FiltersFinanceEntity> m_options;
    bool m_loading = true;
    bool m_loadFailed = false;
    QString m_loadError, m_periodError, m_amountError;
    QString m_startText, m_endText, m_minText, m_maxText;
};

}  // namespace velmar::finance
