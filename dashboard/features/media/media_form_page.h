#pragma once

#include "core/shared/presenter/state/record_form_page.h"

#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace velmar::media {

// The details form of a media record: its values and field messages by name over the record
// form's save (the stored record closes the route) and delete (true closes it). Everything typed
// stays when a save fails.
class MediaFormPage : public presenter::RecordFormPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("base of the media forms")
    // The form's values by field name (texts, the visibility flag). QML sees both maps as plain
    // values: each form has its own fields, which the QML lint cannot know.
    Q_PROPERTY(QVariant values READ values NOTIFY formChanged)
    // Each field's message; a field without one is absent.
    Q_PROPERTY(QVariant errors READ errors NOTIFY formChanged)

public:
    const QVariantMap& values() const { return m_values; }
    const QVariantMap& errors() const { return m_errors; }

    // Fills the form from `record`, what the route carried: the record to edit, a parent record
    // for a new one (a podcast, a channel), or nothing.
    Q_INVOKABLE void initState();
    // A field typed or picked; the form's rule says whether that clears its message.
    Q_INVOKABLE void edit(const QString& field, const QVariant& value);

    QString text(const QString& field) const { return m_values.value(field).toString(); }
    bool flag(const QString& field) const { return m_values.value(field).toBool(); }

    // A field that shows a message (the first by name); none when the last check passed.
    std::optional<Problem> firstProblem() const override;

protected:
    using RecordFormPage::RecordFormPage;
    // Fills the values from the record (defaults for anything else); true for a record to edit.
    bool load(const QVariant& record) override = 0;
    // The form's checks: field messages and, where the form has one, the check dialog.
    bool accepts() override = 0;
    // A media form deletes only when it says how (playlists and sermons are not deleted here).
    bool removable() const override { return false; }
    QCoro::Task<bool> removeRecord() const override;
    // Whether typing `value` into `field` clears its message (none by default).
    virtual bool clearsOnEdit(const QString& field, const QVariant& value) const;

    void setValue(const QString& field, const QVariant& value) { m_values.insert(field, value); }
    void setError(const QString& field, const QString& message);
    void clearErrors() { m_errors.clear(); }
    bool hasErrors() const { return !m_errors.isEmpty(); }
    void changed() { emit formChanged(); }
    // The dialog of a refused save.
    static void showCheckDialog(const QString& text);


private:
    QVariantMap m_values;
    QVariantMap m_errors;
};

}  // namespace velmar::media
