#pragma once

#include "core/features/album/domain/entities/album.h"
#include "core/shared/presenter/state/record_list_page.h"

#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velmar::album {

// "Álbuns de Fotos": the church's albums, 30 a page, searched, sorted and narrowed by visibility
// on the service. A dropdown applies at once; the search text with Enter or "Aplicar Filtros".
// Every return from a details page loads the first page again. A failed load shows its dialog
// and the page closes.
class AlbumsDashboardPageController : public presenter::RecordListPage {
    Q_OBJECT
    QML_ELEMENT
    // What the search field holds.
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY filtersChanged)
    // "Nome", "Data de Criação" or "Data de Modificação".
    Q_PROPERTY(QString sortByLabel READ sortByLabel WRITE setSortByLabel NOTIFY filtersChanged)
    // "Crescente (A-Z)" or "Decrescente (Z-A)".
    Q_PROPERTY(QString sortOrderLabel READ sortOrderLabel WRITE setSortOrderLabel NOTIFY filtersChanged)
    // "Todos", "Públicos" or "Privados".
    Q_PROPERTY(QString visibilityLabel READ visibilityLabel WRITE setVisibilityLabel NOTIFY filtersChanged)
    Q_PROPERTY(bool hasActiveFilters READ hasActiveFilters NOTIFY filtersChanged)
    // Follows the applied visibility (the list has no chips).
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY filtersChanged)

public:
    static constexpr int kPageSize = 30;
    explicit AlbumsDashboardPageController(QObject* parent = nullptr);

    QString searchText() const { return m_typed; }
    void setSearchText(const QString& text);
    QString sortByLabel() const;
    void setSortByLabel(const QString& label);
    QString sortOrderLabel() const;
    void setSortOrderLabel(const QString& label);
    QString visibilityLabel() const;
    void setVisibilityLabel(const QString& label);
    bool hasActiveFilters() const;
    QString emptyText() const;

    // A list row: the album's map, "hasCover" and "updatedText".
    static QVariantMap rowOf(const Album& album);
    // The search sent for a typed text: trimmed, from 2 characters; none below.
    static std::optional<QString> searchOf(const QString& typed);

    Q_INVOKABLE void applyFilters();
    Q_INVOKABLE void clearFilters();
    Q_INVOKABLE void openAlbum(int row, const QString& id);
    Q_INVOKABLE void openPhotos(int row, const QString& id);
    Q_INVOKABLE void newAlbum() { create(); }

    // Every return from a details page loads the first page again; a new album joins the end
    // unless a search or a visibility narrows the list.
    void foldBackResult(const QVariant& result, const QVariant& openedId) override;

signals:
    void filtersChanged();

private:
    struct Query {
        std::optional<QString> search;
        QString sortBy = QStringLiteral("_createdDate");
        QString sortOrder = QStringLiteral("desc");
        std::optional<bool> visibility;
        bool operator==(const Query&) const = default;
    };
    void send();
    std::optional<Album> albumAt(int row, const QString& id) const;

    QString m_typed;
    Query m_query, m_applied;
};

}  // namespace velmar::album
