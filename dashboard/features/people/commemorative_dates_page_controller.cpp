/*
 * Keeps a choice of date kinds and one day of the year, and loads the people who match it page by
 * page. Edits touch only m_types and m_date and raise m_filtersChanged; nothing is requested until
 * refreshPeoples packs both into a filter map for the list. fetchPage reads the choice back from
 * its request, not from the members, so an edit not yet applied can't mix into the pages of a
 * running load.
 */
#include "dashboard/features/people/commemorative_dates_page_controller.h"

#include "dashboard/features/people/people_rows.h"

#include "core/features/apis/api.h"
#include "core/features/apis/people_api.h"
#include "core/shared/presenter/components/date_rules.h"
#include "core/shared/presenter/ui_feedback.h"

namespace velmar::people {

QVariantList commemorativeDateTypes() {
    auto kind = [](const char* key, const char* label) {
        return QVariantMap{{QStringLiteral("key"), QString::fromLatin1(key)}, {QStringLiteral("label"), QString::fromUtf8(label)}};
    };
    static const QVariantList kinds{kind("birthday", "Aniversário"),         kind("baptismDate", "Data de Batismo"),
                                    kind("marriageDate", "Data de Casamento"), kind("membershipDate", "Data de Membro"),
                                    kind("receptionDate", "Data de Recepção"), kind("conversionDate", "Data de Conversão")};
    return kinds;
}

CommemorativeDatesPageController::CommemorativeDatesPageController(QObject* parent)
    : PeopleListState(parent), m_date(QDate::currentDate()), m_types{QStringLiteral("birthday")} {
    list()->model()->setRoleKeys(listRowKeys());
    // The opening: today's day and month, birthdays; a failed page leaves its retry box.
    list()->setExtraFilters(choiceFilters());
}

QString CommemorativeDatesPageController::dayLine() const { return QStringLiteral("Dia ") + presenter::dates::formatDay(m_date); }

QVariantList CommemorativeDatesPageController::chips() const {
    QVariantList out;
    for (const QVariant& k : commemorativeDateTypes()) {
        QVariantMap chip = k.toMap();
        chip.insert(QStringLiteral("selected"), m_types.contains(chip.value(QStringLiteral("key")).toString()));
        out << chip;
    }
    return out;
}

// The keys must match those fetchPage reads: a misspelt one gives an empty type list or a 0 there,
// with no error. The year is dropped, so 2024-02-29 goes as day 29, month 2.
QVariantMap CommemorativeDatesPageController::choiceFilters() const {
    return {{QStringLiteral("types"), m_types},
            {QStringLiteral("day"), m_date.day()},
            {QStringLiteral("month"), m_date.month()}};
}

// The flag isn't compared with the loaded choice: ticking a kind and unticking it again still
// leaves it raised until the next refresh.
void CommemorativeDatesPageController::markChanged() {
    m_filtersChanged = true;
    emit choiceChanged();
}

// Unknown keys and repeats of the present state return before markChanged, so they don't raise the
// flag.
void CommemorativeDatesPageController::onDateTypeChanged(bool selected, const QString& key) {
    bool known = false;
    for (const QVariant& k : commemorativeDateTypes()) known |= k.toMap().value(QStringLiteral("key")).toString() == key;
    if (!known) return;
    if (selected) {
        if (m_types.contains(key)) return;
        m_types.append(key);
    } else {
        if (!m_types.contains(key)) return;
        if (m_types.size() == 1) {
            presenter::UiFeedback::instance()->showToast(QStringLiteral("Você deve selecionar ao menos um tipo de data."), kMessageMs);
            emit choiceChanged();  // the chip shows selected again
            return;
        }
        m_types.removeAll(key);
    }
    markChanged();
}

void CommemorativeDatesPageController::onDateSelected(const QString& day) {
    QDate date = QDate::fromString(day, Qt::ISODate);
    // A typed "05/03/2024" fails the ISO parse and is read here; text that neither form accepts
    // keeps the former day.
    if (!date.isValid()) date = presenter::dates::parseTyped(day).value_or(QDate());
    if (!date.isValid()) return;
    m_date = date;
    markChanged();
}

void CommemorativeDatesPageController::refreshPeoples() {
    // Lowered before the signal, so that bindings reading filtersChanged on choiceChanged already
    // see false.
    m_filtersChanged = false;
    emit choiceChanged();
    loadWith(choiceFilters());
}

QCoro::Task<presenter::PageResult> CommemorativeDatesPageController::fetchPage(presenter::PageRequest request) {
    // The request is taken by value and lives in the coroutine's frame, so this reference stays
    // valid across the co_await.
    const QVariantMap& f = request.filters;
    PeopleListFilters filters{.commemorativeDateTypes = f.value(QStringLiteral("types")).toStringList(),
                              .dateDay = f.value(QStringLiteral("day")).toLongLong(),
                              .dateMonth = f.value(QStringLiteral("month")).toLongLong()};
    auto call = Api::people().list(currentChurchId(), request.offset, std::move(filters));
    const ListResponse<People> page = co_await std::move(call);
    co_return pageResultOf(page, [](const People& p) { return listRow(p); });
}

QVariant CommemorativeDatesPageController::rowFor(const People& p) const { return listRow(p); }

}  // namespace velmar::people

#include "moc_commemorative_dates_page_controller.cpp"
