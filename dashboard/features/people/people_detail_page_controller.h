#pragma once

#include "dashboard/features/people/person_link_pages.h"

#include "core/shared/presenter/state/record_form_page.h"

#include <QDate>
#include <QStringList>
#include <QVariantList>

#include <optional>

namespace velmar::people {

// A person's page in the church: the church's data of the link to edit, the person's own data to
// read, copy and reach. Edits live here until "Salvar" succeeds; the page then closes with the
// stored link. There is no delete here.
class PeopleDetailPageController : public presenter::RecordFormPage {
    Q_OBJECT
    QML_ELEMENT
    // The photo's address; "" without one (also when an upload removed it).
    Q_PROPERTY(QString photo MEMBER m_photo NOTIFY formChanged)
    // Digits only; empty keeps the stored number on save.
    Q_PROPERTY(QString registrationNumber MEMBER m_registrationNumber NOTIFY formChanged)
    Q_PROPERTY(QString note MEMBER m_note NOTIFY formChanged)
    // "dd/MM/yyyy" as typed, or "".
    Q_PROPERTY(QString memberSince MEMBER m_memberSince NOTIFY formChanged)
    Q_PROPERTY(QString receptionDate MEMBER m_receptionDate NOTIFY formChanged)
    Q_PROPERTY(QString acceptedJesus MEMBER m_acceptedJesus NOTIFY formChanged)
    Q_PROPERTY(QString shutdownDate MEMBER m_shutdownDate NOTIFY formChanged)
    Q_PROPERTY(QString tagEntry MEMBER m_tagEntry NOTIFY formChanged)
    // An admission-type key, or "" for none.
    Q_PROPERTY(QString admissionType MEMBER m_admissionType NOTIFY formChanged)
    // A role key, or "" while the link has none and none was chosen.
    Q_PROPERTY(QString role MEMBER m_role NOTIFY formChanged)
    // What the role dropdown shows: the role, "member" while there is none.
    Q_PROPERTY(QString roleShown READ roleShown NOTIFY formChanged)
    Q_PROPERTY(QStringList tags READ tags NOTIFY formChanged)
    // "Observação inválida. ..." while the note is not empty and shorter than 6 (trimmed).
    Q_PROPERTY(QString noteError READ noteError NOTIFY formChanged)
    Q_PROPERTY(QString name READ name NOTIFY recordChanged)
    // "Dados eclesiásticos atualizado em dd/MM/yyyy" and "Dados pessoais atualizado em ...".
    Q_PROPERTY(QString churchUpdatedLine READ churchUpdatedLine NOTIFY recordChanged)
    Q_PROPERTY(QString personalUpdatedLine READ personalUpdatedLine NOTIFY recordChanged)
    // The four read-only cards: [{title, rows: [{icon, title, value, copy}]}]; `copy` names what
    // the row's copy button copies ("" for none).
    Q_PROPERTY(QVariantList infoCards READ infoCards NOTIFY recordChanged)
    // [{value, label}] of the two dropdowns.
    Q_PROPERTY(QVariantList admissionOptions READ admissionOptions CONSTANT)
    Q_PROPERTY(QVariantList roleOptions READ roleOptions CONSTANT)
    // The calendar's bounds: 1 January 1920 to today.
    Q_PROPERTY(QDate earliestDate READ earliestDate CONSTANT)
    Q_PROPERTY(QDate latestDate READ latestDate CONSTANT)
public:
    // A typed date is refused when older than this many days (100 years of 365 days).
    static constexpr int kOldestDays = 36500;

    explicit PeopleDetailPageController(QObject* parent = nullptr);

    // The record: the People passed with the navigation, loaded as it arrives; anything else
    // leaves an empty link.
    QVariant record() const override { return QVariant::fromValue(m_link); }
    void setRecord(const QVariant& record) override;
    const People& link() const { return m_link; }

    QStringList tags() const { return m_tags; }
    QString roleShown() const { return m_role.isEmpty() ? QStringLiteral("member") : m_role; }
    QString noteError() const;
    QString name() const { return m_link.user.name; }
    QString churchUpdatedLine() const;
    QString personalUpdatedLine() const;
    QVariantList infoCards() const;
    static QVariantList admissionOptions();
    static QVariantList roleOptions();
    static QDate earliestDate() { return QDate(1920, 1, 1); }
    static QDate latestDate() { return QDate::currentDate(); }

    // Why a typed date is refused ("Data inválida.", "A data não pode ser no futuro.", "A data não
    // pode ser superior a 100 anos atrás."), or none. Days that do not exist are unreadable.
    static std::optional<QString> dateProblem(const QString& typed, const QDate& today);
    // Columns of the cards' grid for a width: 1 up to 450, 2 up to 800, 3 up to 1250, else 4.
    Q_INVOKABLE static int columnsFor(double width);
    // The column of each card, in order: each goes under the shortest column so far.
    Q_INVOKABLE static QVariantList masonry(const QVariantList& heights, int columns);

    // The first typed date that is refused (field: its property), then the note.
    std::optional<Problem> firstProblem() const override;
    Q_INVOKABLE void addTag();
    Q_INVOKABLE void removeTag(const QString& tag);
    // "name", "birthday", "email" or "phone" to the clipboard, with its toast.
    Q_INVOKABLE void copy(const QString& what);
    Q_INVOKABLE void sendEmail();
    Q_INVOKABLE void call();
    Q_INVOKABLE void openChat();
    Q_INVOKABLE void openAddresses();
    Q_INVOKABLE void openMembershipCard();

    // The record "Salvar" sends, from the page's values.
    People edited() const;
    // The click-to-chat link for the person; "" without a phone or a usable setting.
    QString chatLink() const;

protected:
    bool load(const QVariant& record) override;
    // The update; the opener gets the stored link with the page's person.
    QCoro::Task<QVariant> submit() const override;
    QCoro::Task<bool> removeRecord() const override;
    bool removable() const override { return false; }
    QString savedToast(bool) const override { return {}; }
    // A refused date shows its own reason, then the form's general one.
    bool accepts() override;

private:
    void openOutside(const QString& url);

    People m_link;
    QString m_photo, m_registrationNumber, m_note, m_memberSince, m_receptionDate, m_acceptedJesus, m_shutdownDate,
        m_tagEntry, m_admissionType, m_role;
    QStringList m_tags;
};

}  // namespace velmar::people
