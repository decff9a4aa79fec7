#pragma once

#include "core/shared/presenter/state/record_list_page.h"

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

// A list page of the media catalogue: 30 records a page with a visibility chip row, and the
// details page whose record folds back (or reloads the list, for the kinds that ask for it). A
// failed load closes the page after its dialog, unless the list is a section of a details page:
// there it stays with "Tentar novamente", so unsaved edits of the other sections are not lost.
class MediaListPage : public presenter::RecordListPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("base of the media list page controllers")
    // Shown as a section of a details page (set before initState).
    Q_PROPERTY(bool section READ section WRITE setSection NOTIFY sectionChanged)

public:
    static constexpr int kPageSize = 30;
    ~MediaListPage() override;

    bool section() const { return m_section; }
    void setSection(bool on);

    // The first page, of the record the list belongs to (a podcast, a channel), if any.
    Q_INVOKABLE void initState();
    // Opens a card's or row's details, while that row still holds the record with `id`.
    Q_INVOKABLE void open(int row, const QString& id);
    Q_INVOKABLE void create();

    // The visibility a chip's filters ask for (none for "Todos").
    static std::optional<bool> visibilityOf(const QVariantMap& filters);
    static std::optional<QString> textOf(const QVariantMap& filters, const QString& key);

    void foldBackResult(const QVariant& result, const QVariant& openedId) override;

signals:
    void sectionChanged();

protected:
    struct Kind {
        QStringList chipLabels;  // "Todos" first, then the true and the false chip
        QStringList emptyTexts;  // per chip
        presenter::PagedListController::Fetch fetch;
        MediaListKind kind;
        bool reloadOnRecord = false;  // a returned record reloads from the first page
    };
    MediaListPage(Kind kind, QObject* parent);

    // Before the first page: a list that belongs to a record takes it (none by default).
    virtual void takeParent() {}
    // Every media kind names its own routes ("" while they cannot be known: nothing opens).
    QString detailsLocation(const QString& id) const override = 0;
    QString newLocation() const override = 0;

private:
    void openRouted(const QString& location, const QVariant& record, const QVariant& openedId);

    MediaListKind m_kind;
    bool m_reloadOnRecord;
    bool m_section = false;
};

// A list of one record's children (a podcast's episodes, a channel's playlists or sermons): the
// navigation's record is set before initState, which takes it when it is of the list's kind.
class MediaChildListPage : public MediaListPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("base of the media lists that belong to a record")
    Q_PROPERTY(QVariant record READ record WRITE setRecord NOTIFY recordChanged REQUIRED)

public:
    QVariant record() const { return m_record; }
    void setRecord(const QVariant& record);

signals:
    void recordChanged();

protected:
    using MediaListPage::MediaListPage;

private:
    QVariant m_record;
};

}  // namespace velmar::media
