#pragma once

#include "core/features/user/domain/entities/user.h"
#include "core/shared/presenter/state/page_controller.h"

#include <QDate>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velmar::dashboard {

// "Filtros" of the pastoral-care list: edits copies of the list's values (period, search,
// reasons, attendants, participants); "Aplicar" hands them back, nothing else does.
class FiltersPastoralCareScreenController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // The list's values: "startDate", "endDate", "search", "reason", "servedBy", "participants".
    Q_PROPERTY(QVariantMap values READ values WRITE setValues NOTIFY changed REQUIRED)
    // The period's fields as "dd/MM/yyyy" ("" when none or unreadable).
    Q_PROPERTY(QString startText READ startText NOTIFY changed)
    Q_PROPERTY(QString endText READ endText NOTIFY changed)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY changed)
    // "A data inicial não pode ser posterior à data final." or "".
    Q_PROPERTY(QString dateError READ dateError NOTIFY changed)
    // [{key, label, selected}] in chip order.
    Q_PROPERTY(QVariantList reasons READ reasons NOTIFY changed)
    // [{id, name}] of the people picked in this visit.
    Q_PROPERTY(QVariantList attendants READ attendants NOTIFY changed)
    Q_PROPERTY(QVariantList participants READ participants NOTIFY changed)
    // "Selecionar usuários" or "<n> usuário(s) selecionado(s)".
    Q_PROPERTY(QString attendantsText READ attendantsText NOTIFY changed)
    Q_PROPERTY(QString participantsText READ participantsText NOTIFY changed)
    // The people picker is open (the modal steps aside meanwhile).
    Q_PROPERTY(bool picking READ picking NOTIFY pickingChanged)
    Q_PROPERTY(QDate firstDate READ firstDate CONSTANT)
    Q_PROPERTY(QDate lastDate READ lastDate CONSTANT)
public:
    explicit FiltersPastoralCareScreenController(QObject* parent = nullptr);

    QVariantMap values() const { return m_given; }
    void setValues(const QVariantMap& values);
    QString startText() const;
    QString endText() const;
    QString searchText() const { return m_search.value_or(QString()); }
    void setSearchText(const QString& text);
    QString dateError() const { return m_dateError; }
    QVariantList reasons() const;
    QVariantList attendants() const { return peopleRows(m_attendants); }
    QVariantList participants() const { return peopleRows(m_participants); }
    QString attendantsText() const { return countText(m_attendants); }
    QString participantsText() const { return countText(m_participants); }
    bool picking() const { return m_picking; }
    QDate firstDate() const { return QDate(2000, 1, 1); }
    QDate lastDate() const { return today(); }

    // The day the picker opens on for "start" or "end": the stored date when readable, else today.
    Q_INVOKABLE QDate pickerDate(const QString& which) const;
    // A day chosen in the picker for "start" or "end": stored as local midnight, then checked.
    Q_INVOKABLE void pickDate(const QString& which, const QDate& day);
    Q_INVOKABLE void toggleReason(const QString& key);
    Q_INVOKABLE void pickAttendants();
    Q_INVOKABLE void pickParticipants();
    Q_INVOKABLE void removeAttendant(int index);
    Q_INVOKABLE void removeParticipant(int index);
    // "Limpar": every value empty; the list sees it only through "Aplicar".
    Q_INVOKABLE void clear();
    // "Aplicar": the result map, or nothing after showing "Erro de Validação".
    Q_INVOKABLE QVariant apply();

    // The picker's result for attendants (true) or participants; anything but a list changes nothing.
    void takePicked(bool attendants, const std::optional<QList<User>>& users);
    // Tests: the clock "today" is read from.
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

signals:
    void changed();
    void pickingChanged();

private:
    static QVariantList peopleRows(const QList<User>& users);
    static QString countText(const QList<User>& users);
    QDate today() const;
    void checkDates();
    void pick(bool attendants);

    QVariantMap m_given;
    std::optional<QString> m_start, m_end, m_search;
    QStringList m_reasons, m_attendantIds, m_participantIds;
    QList<User> m_attendants, m_participants;
    QString m_dateError;
    bool m_picking = false;
    std::function<QDateTime()> m_clock;
};

}  // namespace velmar::dashboard
