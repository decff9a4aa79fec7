#pragma once

#include "core/shared/presenter/state/module_list_controller.h"

#include <QtQml/qqmlregistration.h>

#include <functional>

namespace velmar::media {

// How a media list knows its record kind: the record a tapped row holds (none once the row
// changed) and whether a details page closed with such a record.
struct MediaListKind {
    std::function<QVariant(const presenter::RecordListModel*, int row, const QString& id)> recordAt;
    std::function<bool(const QVariant& result)> isRecord;
    std::function<QVariant(const QVariant& result)> rowOf;
};

template <typename T>
MediaListKind mediaListKind() {
    return {[](const presenter::RecordListModel* rows, int row, const QString& id) {
                const std::optional<T> record = rows->recordAt<T>(row, id);
                return record ? QVariant::fromValue(*record) : QVariant();
            },
            [](const QVariant& result) { return result.metaType() == QMetaType::fromType<T>(); },
            [](const QVariant& result) { return presenter::listRecord(result.value<T>()); }};
}

// A list page of the media catalogue: 30 records a page with a visibility chip row, cards or
// a table, "Carregar mais", and the details page whose result folds back (or reloads the list,
// for the kinds that ask for it). A failed load closes the page after its dialog,
// unless the list is a section of a details page: there it stays with "Tentar novamente", so
// unsaved edits of the other sections are not lost.
class MediaListPage : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("base of the media list page controllers")
    Q_PROPERTY(velmar::presenter::ModuleListController* list READ list CONSTANT)
    // The empty state's text for the selected chip.
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY emptyTextChanged)
    // Shown as a section of a details page (set before initState).
    Q_PROPERTY(bool section READ section WRITE setSection NOTIFY sectionChanged)

public:
    static constexpr int kPageSize = 30;
    ~MediaListPage() override;

    presenter::ModuleListController* list() const { return m_list; }
    QString emptyText() const;
    bool section() const { return m_section; }
    void setSection(bool on);

    // The first page; parent: the record the list belongs to (a podcast, a channel), if any.
    Q_INVOKABLE void initState(const QVariant& parent = QVariant());
    // Opens a card's or row's details, while that row still holds the record with `id`.
    Q_INVOKABLE void open(int row, const QString& id);
    Q_INVOKABLE void create();

    // The visibility a chip's filters ask for (none for "Todos").
    static std::optional<bool> visibilityOf(const QVariantMap& filters);
    static std::optional<QString> textOf(const QVariantMap& filters, const QString& key);

signals:
    void emptyTextChanged();
    void sectionChanged();

protected:
    struct Setup {
        QStringList chipLabels;  // "Todos" first, then the true and the false chip
        QStringList emptyTexts;  // per chip
        presenter::PagedListController::Fetch fetch;
        MediaListKind kind;
        bool reloadOnRecord = false;  // a returned record reloads from the first page
    };
    MediaListPage(Setup setup, QObject* parent);

    // Takes the parent record; false when the list has none (the default).
    virtual bool takeParent(const QVariant&) { return false; }
    virtual QString detailsLocation(const QString& id) const = 0;
    virtual QString newLocation() const = 0;
    // What the "new" route carries (nothing unless the list has a parent).
    virtual QVariant newRecord() const { return {}; }
    // Pushes a route; a record or true it closes with folds back into the list.
    void openAndFold(QString location, QVariant record, QVariant openedId);

private:
    Setup m_setup;
    presenter::ModuleListController* m_list;
    bool m_section = false;
};

}  // namespace velmar::media
