#pragma once

#include "core/shared/presenter/state/page_controller.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/configs/globals.h"

#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace velmar::media {

// The details form of a media record: its values and field messages by name, the save that
// closes the route with the stored record, and the delete (after the page's confirmation) that
// closes it with true. Everything typed stays when a save fails.
class MediaFormPage : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("base of the media forms")
    // The form's values by field name (texts, the visibility flag). QML sees both maps as plain
    // values: each form has its own fields, which the QML lint cannot know.
    Q_PROPERTY(QVariant values READ values NOTIFY formChanged)
    // Each field's message; a field without one is absent.
    Q_PROPERTY(QVariant errors READ errors NOTIFY formChanged)
    // An existing record is edited (delete shown, sections offered).
    Q_PROPERTY(bool editing READ editing NOTIFY formChanged)

public:
    const QVariantMap& values() const { return m_values; }
    const QVariantMap& errors() const { return m_errors; }
    virtual bool editing() const = 0;

    // Fills the form from what the route carried: the record to edit, a parent record for a
    // new one (a podcast, a channel), or nothing.
    Q_INVOKABLE void initState(const QVariant& record);
    // A field typed or picked; the form's rule says whether that clears its message.
    Q_INVOKABLE void edit(const QString& field, const QVariant& value);
    Q_INVOKABLE virtual void save() = 0;
    // After the user confirmed the removal; forms without a delete ignore it.
    Q_INVOKABLE virtual void remove() {}

    QString text(const QString& field) const { return m_values.value(field).toString(); }
    bool flag(const QString& field) const { return m_values.value(field).toBool(); }

signals:
    void formChanged();

protected:
    using PageController::PageController;
    virtual void start(const QVariant& record) = 0;
    // Whether typing `value` into `field` clears its message (none by default).
    virtual bool clearsOnEdit(const QString& field, const QVariant& value) const;

    void setValue(const QString& field, const QVariant& value) { m_values.insert(field, value); }
    void setError(const QString& field, const QString& message);
    void clearErrors() { m_errors.clear(); }
    bool hasErrors() const { return !m_errors.isEmpty(); }
    void changed() { emit formChanged(); }
    // The dialog of a refused save.
    static void showCheckDialog(const QString& text);

    // Sends the save under the loading overlay; on success the toast and the route closes with
    // the stored record; a failure shows its dialog and keeps the page.
    template <typename T>
    void saveRecord(std::function<QCoro::Task<T>()> call, QString toast) {
        const presenter::RequestGuard guard = beginRequest();
        run(
            [guard, call, toast]() -> QCoro::Task<void> {
                auto saving = call();
                const T stored = co_await std::move(saving);
                if (!guard.alive()) co_return;
                presenter::UiFeedback::instance()->showToast(toast);
                navigatorKey()->popWithResult(QVariant::fromValue(stored));
            },
            RunOptions{.overlay = true});
    }
    // A delete the service refused or failed closes the page without a result after its dialog.
    void removeRecord(std::function<QCoro::Task<bool>()> call);

private:
    QVariantMap m_values;
    QVariantMap m_errors;
};

}  // namespace velmar::media
