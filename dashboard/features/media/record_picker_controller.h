#pragma once

#include "core/shared/presenter/state/paged_list_controller.h"

#include <QTimer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace velmar::media {

// One picker for the six kinds a media form links (speakers, topics, channels, playlists,
// sermons, downloads): pages of 30, a selection of at most `maxSelections` records told apart by
// equality, and the confirm that hands the selection back. A failed load shows its dialog and
// then closes the picker without a result.
class RecordPickerController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // "Speaker", "Topic", "Channel", "Playlist", "Sermon" or "Download" (set before initState).
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY kindChanged)
    Q_PROPERTY(int maxSelections MEMBER m_max NOTIFY kindChanged)
    // Kept with the picker for its opener; the picker does not read them.
    Q_PROPERTY(QString returnType MEMBER m_returnType NOTIFY kindChanged)
    Q_PROPERTY(QString module MEMBER m_module NOTIFY kindChanged)
    Q_PROPERTY(velmar::presenter::PagedListController* items READ items CONSTANT)
    Q_PROPERTY(bool gridView MEMBER m_gridView NOTIFY gridViewChanged)
    // The rows of `items` shown: all of them, or those whose label holds the sermon search
    // (case and accents ignored).
    Q_PROPERTY(QVariantList shownRows READ shownRows NOTIFY shownRowsChanged)
    // Records are loaded but the search matches none of them.
    Q_PROPERTY(bool searchMissed READ searchMissed NOTIFY shownRowsChanged)
    // The rows of `items` whose record is selected.
    Q_PROPERTY(QVariantList selectedRows READ selectedRows NOTIFY selectionChanged)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY selectionChanged)
    // "Até 30 preletores"
    Q_PROPERTY(QString headerLine READ headerLine NOTIFY kindChanged)
    // The record key a tile shows ("name" for speakers, else "title").
    Q_PROPERTY(QString labelKey READ labelKey NOTIFY kindChanged)
    // The table has a "Visibilidade" column (not for speakers and topics).
    Q_PROPERTY(bool showsVisibility READ showsVisibility NOTIFY kindChanged)
    Q_PROPERTY(QString emptyTitle READ emptyTitle NOTIFY kindChanged)
    // Says there are none yet, or, when the search missed, that nothing matches it.
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY shownRowsChanged)
    // The sermon picker's search field.
    Q_PROPERTY(bool hasSearch READ hasSearch NOTIFY kindChanged)

public:
    static constexpr int kPageSize = 30;
    static constexpr int kSearchDelayMs = 800;

    explicit RecordPickerController(QObject* parent = nullptr);

    QString kind() const { return m_kind; }
    void setKind(const QString& kind);
    presenter::PagedListController* items() const { return m_items; }
    QVariantList shownRows() const;
    bool searchMissed() const;
    QVariantList selectedRows() const;
    int selectedCount() const { return int(m_selected.size()); }
    QString headerLine() const;
    QString labelKey() const;
    bool showsVisibility() const;
    QString emptyTitle() const;
    QString emptyText() const;
    bool hasSearch() const { return m_kind == QStringLiteral("Sermon"); }

    Q_INVOKABLE void initState();
    // Adds the row's record, or removes it when an equal one is selected; at the maximum a
    // further record is ignored.
    Q_INVOKABLE void toggle(int row);
    Q_INVOKABLE void toggleView() { m_gridView = !m_gridView; emit gridViewChanged(); }
    // The selection, in the order chosen, as the opener takes it.
    Q_INVOKABLE QVariant result() const { return QVariant(m_selected); }
    // The search text; applied 800 ms after the last change.
    Q_INVOKABLE void searchChanged(const QString& text);

signals:
    void kindChanged();
    void gridViewChanged();
    void shownRowsChanged();
    void selectionChanged();
    // The picker closes without a result (a failed load, once its dialog is gone).
    void closeRequested();

private:
    QCoro::Task<presenter::PageResult> fetch(presenter::PageRequest request);

    presenter::PagedListController* m_items;
    QTimer m_searchDelay;
    QString m_kind = QStringLiteral("Speaker");
    QString m_returnType;
    QString m_module;
    QString m_typedSearch;
    QString m_search;
    QVariantList m_selected;
    int m_max = 30;
    bool m_gridView = true;
};

}  // namespace velmar::media
