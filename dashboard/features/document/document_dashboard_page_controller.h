#pragma once

#include "core/features/apis/document_api.h"
#include "core/shared/presenter/state/record_list_page.h"

#include <QDate>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace velmar::document {

// "Documentos": the church's documents, 30 a page, narrowed on the service by kind, period,
// author and search. The panel's values apply with "Aplicar Filtros" (and go with every later
// page); a change restarts at the first page and drops a reply still on its way. What a details
// page returns is matched by `link`. A failed load shows its dialog and the page closes.
class DocumentDashboardPageController : public presenter::RecordListPage {
    Q_OBJECT
    QML_ELEMENT
    // The first page arrived since the last start (panel, list and "Novo" show).
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY filtersChanged)
    // The kind dropdown's label ("Todos" when none is chosen).
    Q_PROPERTY(QString selectedKind READ selectedKind WRITE setSelectedKind NOTIFY filtersChanged)
    // The period dropdown's label ("Todos" when none); "Personalizado" shows the two dates.
    Q_PROPERTY(QString selectedPeriodLabel READ selectedPeriodLabel WRITE setSelectedPeriodLabel NOTIFY filtersChanged)
    Q_PROPERTY(bool customPeriod READ customPeriod NOTIFY filtersChanged)
    // "Todos", "Usuário" (the users' documents) or "Sistema".
    Q_PROPERTY(QString authorLabel READ authorLabel WRITE setAuthorLabel NOTIFY filtersChanged)
    // "dd/MM/yyyy", "" while unset.
    Q_PROPERTY(QString customStartText READ customStartText NOTIFY filtersChanged)
    Q_PROPERTY(QString customEndText READ customEndText NOTIFY filtersChanged)
    Q_PROPERTY(QStringList availableCategories READ availableCategories NOTIFY categoriesChanged)
    Q_PROPERTY(QStringList periodLabels READ periodLabels CONSTANT)
    // "Aplicar Filtros" and "Limpar Filtros" show.
    Q_PROPERTY(bool hasActiveFilters READ hasActiveFilters NOTIFY filtersChanged)

public:
    static constexpr int kPageSize = 30;
    explicit DocumentDashboardPageController(QObject* parent = nullptr);

    bool loaded() const { return m_loaded; }
    QString searchText() const { return m_current.search; }
    void setSearchText(const QString& text);
    QString selectedKind() const;
    void setSelectedKind(const QString& label);
    QString selectedPeriodLabel() const;
    void setSelectedPeriodLabel(const QString& label);
    bool customPeriod() const { return m_current.period == QLatin1String("custom"); }
    QString authorLabel() const;
    void setAuthorLabel(const QString& label);
    QString customStartText() const;
    QString customEndText() const;
    QStringList availableCategories() const;
    QStringList periodLabels() const;
    bool hasActiveFilters() const;

    // What a request is narrowed by, from the current values.
    DocumentFilters prepareFilters() const;
    // Tests pin the day "today" means.
    void setToday(std::function<QDate()> today) { m_today = std::move(today); }

    Q_INVOKABLE void setCustomStart(const QDate& date);
    Q_INVOKABLE void setCustomEnd(const QDate& date);
    Q_INVOKABLE void applyFilters();
    Q_INVOKABLE void clearFilters();
    Q_INVOKABLE void openDocument(int row, const QString& link);
    Q_INVOKABLE void newDocument() { create(); }
    // The cloud drive's information page of the current church.
    Q_INVOKABLE void openCloudInfo();
    // What a details page opened on the document with `openedLink` (none for a new one) closed
    // with: the row keeps the document, which a later tap opens.
    void foldBackResult(const QVariant& result, const QVariant& openedLink) override;
    // Whether a tile shows the description ("null" and blanks do not count).
    Q_INVOKABLE static bool hasText(const QVariant& value);

signals:
    void loadedChanged();
    void filtersChanged();
    void categoriesChanged();

private:
    struct Values {
        QString search;
        QString kind;  // "" for none
        QString period;
        std::optional<bool> system;
        std::optional<QDate> start, end;
        bool operator==(const Values&) const = default;
    };
    Values m_current, m_applied;
    std::function<QDate()> m_today;
    bool m_loaded = false;
};

}  // namespace velmar::document
