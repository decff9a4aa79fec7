#pragma once

#include "core/shared/presenter/state/page_controller.h"

#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velmar::presenter {

// A record's form page: new or edit mode, the publish switch, the dates of the edited record, the
// save (checks first, then insert or update, then the toast) and the delete. The page closes with
// the stored record after a save and with true after a delete, and only while it is still open; a
// failed delete closes it without a result once its dialog is closed.
class RecordFormPage : public PageController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("base of the record form controllers")
    // What the navigation carried: the record to edit, or anything else for a new one.
    Q_PROPERTY(QVariant record READ record WRITE setRecord NOTIFY recordChanged REQUIRED)
    // Publish flag: on for a new record, the record's visibility when editing.
    Q_PROPERTY(bool visibility MEMBER m_visibility NOTIFY formChanged)
    Q_PROPERTY(bool editing READ editing NOTIFY formChanged)
    // "Criado em " / "Atualizado em " and the record's date as "dd/MM/yyyy - HH:mm".
    Q_PROPERTY(QString createdText READ createdText NOTIFY formChanged)
    Q_PROPERTY(QString updatedText READ updatedText NOTIFY formChanged)

public:
    // A form that must be filled as the record arrives (before the page's fields bind) overrides
    // the setter; one that shows the record as it took it, the getter.
    virtual QVariant record() const { return m_record; }
    virtual void setRecord(const QVariant& record);
    bool editing() const { return m_editing; }
    QString createdText() const;
    QString updatedText() const;

    // Fills the form from `record` (anything but the page's type is a new record); clear() runs
    // first, so a form filled before starts over.
    Q_INVOKABLE void initLoading();
    // Runs the checks; when they pass, sends the record.
    Q_INVOKABLE void save();
    // After the user confirmed the removal.
    Q_INVOKABLE void remove();

    // The first failed check: the field to focus ("" for none) and the message.
    struct Problem {
        QString field;
        QString message;
    };
    virtual std::optional<Problem> firstProblem() const = 0;

signals:
    void recordChanged();
    void formChanged();
    // A check failed on this text field.
    void focusRequested(const QString& field);

protected:
    explicit RecordFormPage(QObject* parent);

    // Takes the record when it is the page's type (and fills the form from it).
    virtual bool load(const QVariant& record) = 0;
    // Forgets what an earlier record left in the form (nothing by default).
    virtual void clear() {}
    // The insert or update call, built from the form before anything is awaited. A form that
    // cannot build it throws a std::exception whose text is the save's failure message.
    virtual QCoro::Task<QVariant> submit() const = 0;
    virtual QCoro::Task<bool> removeRecord() const = 0;
    // The toast after a save; "" for none.
    virtual QString savedToast(bool editing) const = 0;
    // Shows the failed checks; false stops the save. By default the validation dialog.
    virtual bool accepts();
    // A record that may be neither saved nor removed (a document the service made).
    virtual bool readOnly() const { return false; }
    // Whether the form offers a delete at all; without one, remove() does nothing.
    virtual bool removable() const { return true; }
    // Whether a failed delete closes the page once its dialog is closed (it does by default).
    virtual bool closesAfterFailedRemoval() const { return true; }
    // Once the record is stored (toast: the saved text) or removed (result true, no toast), while
    // the page is still open: by default the toast, then the page closes with the result.
    virtual void finish(const QVariant& result, const QString& toast);
    // The failure dialog of a save (by default the standard one).
    virtual ErrorSink::DialogOptions saveFailureDialog() const { return {}; }
    // The failure dialog of a delete (by default the standard one, closing as above).
    virtual ErrorSink::DialogOptions removalFailureDialog() const { return {.closesPage = closesAfterFailedRemoval()}; }

    enum class Request { Save, Removal };
    // Whether the request runs under the loading overlay (by default it does); a form that shows
    // its own progress in place of its fields answers false.
    virtual bool overlays(Request) const { return true; }
    // Just before the request is sent, and once it ended while the page lives (on success before
    // the page closes): a form's own progress flag (nothing by default).
    virtual void requestStarted(Request) {}
    virtual void requestEnded(Request, bool /*succeeded*/) {}

    void setDates(const QString& createdAt, const QString& updatedAt) {
        m_createdAt = createdAt;
        m_updatedAt = updatedAt;
    }

    bool m_visibility = true;

private:
    QVariant m_record;
    bool m_editing = false;
    QString m_createdAt, m_updatedAt;
};

// A form's insert or update call handing back the stored record as the page's result.
template <typename Record>
QCoro::Task<QVariant> storedRecord(QCoro::Task<Record> call) {
    const Record stored = co_await std::move(call);
    co_return QVariant::fromValue(stored);
}

}  // namespace velmar::presenter
