#pragma once

#include "core/features/pastoralCare/domain/entities/pastoral_care.h"
#include "core/shared/presenter/state/record_form_page.h"

#include <QDate>
#include <QDateTime>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velmar::dashboard {

// What the form holds when "Salvar" is pressed.
struct PastoralCareForm {
    QString dateText;  // "dd/MM/yyyy" as typed
    QString notes;
    std::optional<QString> reason;  // a reason name
    std::optional<User> servedBy;
    QList<User> participants;
};

// The first check the form fails, in the page's order; none when it may be saved. `now` is the
// present moment the date is held against.
std::optional<QString> checkPastoralCareForm(const PastoralCareForm& form, const QDateTime& now);

// "Atendimento": records a new meeting (no record) or edits or deletes one; the page closes
// with the saved PastoralCare, true after a deletion, or nothing.
class PastoralCareDetailsPageController : public presenter::RecordFormPage {
    Q_OBJECT
    QML_ELEMENT
    // No record: the help action instead of the delete action, and an insert on saving.
    Q_PROPERTY(bool isNew READ isNew NOTIFY formChanged)
    Q_PROPERTY(QString dateText READ dateText WRITE setDateText NOTIFY formChanged)
    Q_PROPERTY(QString notes READ notes WRITE setNotes NOTIFY formChanged)
    // [{value, label}] of the eleven reasons in dropdown order.
    Q_PROPERTY(QVariantList reasonItems READ reasonItems CONSTANT)
    // The chosen reason's name, "" for none; a name outside the eleven is refused.
    Q_PROPERTY(QString reason READ reason WRITE setReason NOTIFY formChanged)
    // The served-by person's name (careNameOf), or "" for none.
    Q_PROPERTY(QString servedByName READ servedByName NOTIFY formChanged)
    // [{id, name}] in list order; name as careNameOf gives it.
    Q_PROPERTY(QVariantList participants READ participants NOTIFY formChanged)
    // The date picker's range: 1 January 1920 to today.
    Q_PROPERTY(QDate firstDate READ firstDate CONSTANT)
    Q_PROPERTY(QDate lastDate READ lastDate NOTIFY formChanged)
public:
    explicit PastoralCareDetailsPageController(QObject* parent = nullptr);

    bool isNew() const { return !editing(); }
    QString dateText() const { return m_form.dateText; }
    void setDateText(const QString& text);
    QString notes() const { return m_form.notes; }
    void setNotes(const QString& text);
    QVariantList reasonItems() const;
    QString reason() const { return m_form.reason.value_or(QString()); }
    void setReason(const QString& name);
    QString servedByName() const { return m_form.servedBy ? m_form.servedBy->shownName() : QString(); }
    QVariantList participants() const;
    QDate firstDate() const { return QDate(1920, 1, 1); }
    QDate lastDate() const { return now().date(); }
    const PastoralCareForm& form() const { return m_form; }

    // The day the picker opens on: the typed date when it reads as dd/MM/yyyy, else today.
    Q_INVOKABLE QDate pickerDate() const;
    Q_INVOKABLE void pickDate(const QDate& day);
    Q_INVOKABLE void pickServedBy();
    Q_INVOKABLE void addParticipants();
    Q_INVOKABLE void removeParticipant(int index);
    // The people picker's users for the served-by person (first of a non-empty list) or for
    // the participants (appended, those already listed left out).
    void takeServedBy(const std::optional<QList<User>>& users);
    void takeParticipants(const std::optional<QList<User>>& users);
    // Tests: the present moment the date checks read.
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

    std::optional<Problem> firstProblem() const override;

protected:
    // Fills the form from a PastoralCare; anything else starts an empty one.
    bool load(const QVariant& record) override;
    void clear() override;
    // The insert or update; the page closes with the saved record, carrying its own people.
    QCoro::Task<QVariant> submit() const override;
    QCoro::Task<bool> removeRecord() const override;
    QString savedToast(bool editing) const override;

private:
    QDateTime now() const { return m_clock ? m_clock() : QDateTime::currentDateTime(); }
    void pickPeople(bool servedBy);

    std::optional<PastoralCare> m_record;
    PastoralCareForm m_form;
    std::function<QDateTime()> m_clock;
};

}  // namespace velmar::dashboard
