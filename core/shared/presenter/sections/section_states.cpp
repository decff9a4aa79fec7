/*
 * Loads the data behind the sections and carries out what happens when a church or verse in them
 * is used. Each load calls an API inside run, waits through its guard, stores the result in the
 * state's own fields and emits changed. Opening a church makes it the current one in
 * ChurchSMStore, may pass its colour to SettingsSMStore, and returns a map with route and record,
 * or an empty map when nothing was opened. ChurchCards and SectionSettings keep no copy of store
 * data: they read it on request and forward the stores' signals.
 */
#include "core/shared/presenter/sections/section_states.h"

#include "core/commons/theme/colors.h"
#include "core/shared/stores/settings_sm_store.h"
#include "core/features/apis/api.h"
#include "core/features/apis/bible_api.h"
#include "core/features/apis/church_api.h"
#include "core/features/apis/people_api.h"
#include "core/features/apis/schedule_api.h"
#include "core/shared/stores/church_sm_store.h"
#include "core/shared/stores/user_sm_store.h"
#include "core/shared/presenter/kit_rules.h"
#include "core/shared/presenter/state/record_list_model.h"
#include "core/shared/presenter/share_text.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/presenter/sections/section_rules.h"

#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QUrl>

namespace velmar::presenter::sections {

Q_LOGGING_CATEGORY(lcSections, "velmar.sections")

std::optional<Church> churchOf(const QVariantMap& map) {
    // An empty map is simply no church and is not logged; a map that makes fromMap throw is. Both
    // come back as nullopt, so callers need no try of their own.
    if (map.isEmpty()) return std::nullopt;
    try {
        return Church::fromMap(json::fromVariant(map));
    } catch (const std::exception& e) {
        qCWarning(lcSections) << "church not readable:" << e.what();
        return std::nullopt;
    }
}

// The card wins unless a stored copy is strictly newer; equal times, unreadable records and
// missing update texts all leave the card.
Church dashboardChoice(const Church& card, const QVariantList& stored, bool showOtherChurches) {
    if (!showOtherChurches) return card;
    for (const QVariant& v : stored) {
        const QVariantMap map = v.toMap();
        const QString id = map.value(QStringLiteral("id"), map.value(QStringLiteral("_id"))).toString();
        // The first stored copy with this id decides, since each path below returns; a second copy
        // is not looked at.
        if (id != card.id) continue;
        const std::optional<Church> other = churchOf(map);
        if (!other) return card;
        if (!rules::isShownText(card.updatedAt) || !rules::isShownText(other->updatedAt)) return card;
        const QDateTime mine = QDateTime::fromString(card.updatedAt, Qt::ISODateWithMs);
        const QDateTime theirs = QDateTime::fromString(other->updatedAt, Qt::ISODateWithMs);
        // Compared as moments, so offsets count: 10:00Z against 08:00-03:00 on the same day is
        // 10:00 against 11:00 in UTC, and the stored copy wins although its text sorts lower.
        if (mine.isValid() && theirs.isValid()) return mine < theirs ? *other : card;
        return card.updatedAt < other->updatedAt ? *other : card;
    }
    return card;
}

// Lays the current church's values over the card's when both have the same id: fields only the
// card has survive, shared ones take the current value, even an empty one.
QVariantMap dashboardShown(const QVariantMap& card, const QVariantMap& current) {
    const QString id = card.value(QStringLiteral("id")).toString();
    if (id.isEmpty() || current.value(QStringLiteral("id")).toString() != id) return card;
    QVariantMap out = card;
    for (auto it = current.cbegin(); it != current.cend(); ++it) out.insert(it.key(), it.value());
    return out;
}

QVariantMap scheduleTexts(const Schedule& s) {
    QString day;
    // The first rule that fits names the day: daily, then weekday, then day of the month; if none
    // does, the time may stand alone.
    if (s.frequency == QLatin1String("daily")) {
        day = QStringLiteral("Todos os dias");
    } else if (const QString weekday = scheduleWeekdayName(s.dayOfWeek); !weekday.isEmpty()) {
        day = weekday.left(1).toUpper() + weekday.mid(1);
    } else if (s.dayOfMonth) {
        day = QStringLiteral("Dia %1").arg(*s.dayOfMonth);
    }
    if (rules::isShownText(s.startTime)) {
        QString time = s.startTime;
        static const QRegularExpression clock(QStringLiteral("^\\d{2}:\\d{2}"));
        // "19:30:00" starts like a clock and is cut to "19:30", with no change of zone. Other text
        // is read as an ISO date and turned into local time; if that fails, the time is left out.
        if (!clock.match(time).hasMatch()) {
            const QDateTime at = QDateTime::fromString(time, Qt::ISODateWithMs);
            time = at.isValid() ? at.toLocalTime().toString(QStringLiteral("HH:mm")) : QString();
        } else {
            time = time.left(5);
        }
        if (!time.isEmpty()) day = day.isEmpty() ? time : day + QStringLiteral(" · ") + time;
    }
    return {{QStringLiteral("dayText"), day},
            {QStringLiteral("nameText"), s.title},
            {QStringLiteral("periodText"), scheduleFrequencyDescription(s)}};
}

void VerseBoxState::callApi() {
    run(
        [this](RequestGuard guard) -> QCoro::Task<void> {
            auto task = Api::bible().verseOfDay();
            const VerseOfDayEntity verse = co_await guard(std::move(task));
            // Leaves before any field is set, so a blank answer keeps the verse already held and
            // sends no signal.
            if (!rules::isShownText(verse.text)) co_return;
            m_verse = json::toVariant(verse.toMap()).toMap();
            m_visible = true;
            emit changed();
        },
        {.presentation = Presentation::Silent, .setsBusy = false, .lane = 0});
}

void LVC01State::load() {
    // A superseded load ends at its await, its failure included, so finish applies the latest.
    auto finish = [this](QList<Church> churches) {
        // Must come before the move below, after which churches no longer holds the list. Both
        // members keep the same row order, as open looks up the record by row.
        m_maps = json::toVariantList(churches);
        m_churches = std::move(churches);
        m_loaded = true;
        emit changed();
    };
    // A failure also goes to finish, with an empty list, so m_loaded becomes true and the waiting
    // ends in that case as well.
    run(
        [finish](RequestGuard guard) -> QCoro::Task<void> {
            auto task = Api::church().list();
            QList<Church> churches = co_await guard(std::move(task));
            finish(std::move(churches));
        },
        {.presentation = Presentation::Silent, .setsBusy = false, .onError = [finish](const QString&) { finish({}); },
         .lane = 0});
}

QVariantMap LVC01State::open(int index, const QString& id) const {
    const std::optional<Church> church = recordAtRow(m_churches, index, id);
    return church ? openFromList(*church) : QVariantMap();
}

void LHWS01State::load() {
    const auto& church = ChurchSMStore::instance()->current();
    if (!church || church->id.isEmpty()) return;
    // Copied because the coroutine can run on after this function returns; the request keeps the
    // church it began with even if the current one changes.
    const QString id = church->id;
    run(
        [this, id](RequestGuard guard) -> QCoro::Task<void> {
            auto task = Api::schedule().listByChurchDashboard(id);
            const ListResponse<Schedule> page = co_await guard(std::move(task));
            QVariantList out;
            for (const Schedule& s : page.items) {
                QVariantMap map = json::toVariant(s.toMap()).toMap();
                map.insert(scheduleTexts(s));
                out << map;
            }
            m_schedules = out;
            emit changed();
        },
        {.presentation = Presentation::Silent, .setsBusy = false, .lane = 0});
}

void MyChurchBoxState::load() {
    const auto& user = UserSMStore::instance()->current();
    if (!user || !rules::isShownText(user->id)) return;
    // One load at a time: a second call while one runs would empty the lists that the first is
    // about to fill.
    if (m_loading) return;
    m_loading = true;
    m_page = 0;
    m_connections.clear();
    m_churches.clear();
    emit changed();
    // Success and failure both end here; if m_loading stayed true, the check above would stop all
    // later loads.
    auto done = [this] {
        m_loading = false;
        emit changed();
    };
    run(
        [this, done](RequestGuard guard) -> QCoro::Task<void> {
            auto task = Api::people().connectionsByUser(kPageSize, qint64(m_page) * kPageSize, true);
            const ListResponse<People> page = co_await guard(std::move(task));
            // One entry goes into each list per connection, so a row means the same connection in
            // both and open can take the church by row.
            for (const People& p : page.items) {
                m_connections << json::toVariant(p.toMap());
                m_churches << p.church;
            }
            ++m_page;
            done();
        },
        {.presentation = Presentation::Dialog, .setsBusy = false, .onError = [done](const QString&) { done(); }, .lane = 0});
}

QVariantMap MyChurchBoxState::open(int index, const QString& id) const {
    const std::optional<Church> church = recordAtRow(m_churches, index, id);
    return church ? openLinked(*church) : QVariantMap();
}

namespace detail_section_states {
void followChurchColour(const Church& church) {
    SettingsSMStore* settings = SettingsSMStore::instance();
    if (!settings->dynamicColor() || !church.color || church.color->size() < 3) return;
    settings->setChurchColor(velmar::colorConvert(*church.color).rgba());
}
}  // namespace detail_section_states

// An id "a/b" gives "/igreja/a%2Fb"; unencoded, its slash would make two segments.
QVariantMap churchNavigation(const Church& church) {
    // The id is one path segment, whatever characters it holds.
    return {{QStringLiteral("location"), QStringLiteral("/igreja/") + QString::fromLatin1(QUrl::toPercentEncoding(church.id))},
            {QStringLiteral("record"), QVariant::fromValue(church)}};
}

QVariantMap openFromList(const Church& church) {
    if (!church.visibility || church.id.isEmpty()) return {};
    detail_section_states::followChurchColour(church);
    ChurchSMStore::instance()->setCurrentChurch(church);
    return churchNavigation(church);
}

// Leaves the church colour alone, unlike the two other ways to open.
QVariantMap openLinked(const Church& church) {
    if (!church.visibility || church.id.isEmpty()) return {};
    ChurchSMStore::instance()->setCurrentChurch(church);
    return churchNavigation(church);
}

QVariantMap openFromDashboard(const Church& card) {
    if (card.id.isEmpty()) return {};
    SettingsSMStore* settings = SettingsSMStore::instance();
    // Emptied before the church is set, so whatever reacts to the change of church does not find
    // the former sections.
    settings->setSectionsDashboard({});
    const Church chosen = dashboardChoice(card, settings->churches(), settings->showOtherChurches());
    ChurchSMStore::instance()->setCurrentChurch(chosen);
    detail_section_states::followChurchColour(chosen);
    return churchNavigation(chosen);
}

ChurchCards::ChurchCards(QObject* parent) : QObject(parent) {
    connect(ChurchSMStore::instance(), &ChurchSMStore::currentChanged, this, &ChurchCards::currentChanged);
}

QVariantMap ChurchCards::current() const { return ChurchSMStore::instance()->currentMap(); }

QString ChurchCards::currentId() const {
    const auto& church = ChurchSMStore::instance()->current();
    return church ? church->id : QString();
}

SectionSettings::SectionSettings(QObject* parent) : QObject(parent) {
    connect(SettingsSMStore::instance(), &SettingsSMStore::dataSavingModeChanged, this,
            &SectionSettings::dataSavingModeChanged);
}

bool SectionSettings::dataSavingMode() const { return SettingsSMStore::instance()->dataSavingMode(); }

void SectionSettings::clearAddress() const { SettingsSMStore::instance()->setAddressCurrent(QVariant()); }

void VerseActions::copy(const QString& reference, const QString& text) const {
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(verseShareText(reference, text));
    UiFeedback::instance()->showToast(QStringLiteral("Versículo copiado!"), 4000);
}

void VerseActions::share(const QString& reference, const QString& text) {
    // The text is a parameter by value, so the coroutine holds its own copy after share returns;
    // it captures nothing and uses no member of this object. Errors are caught inside and only
    // logged.
    auto sharing = [](QString text) -> QCoro::Task<void> {
        try {
            auto task = presenter::shareText(std::move(text));
            co_await std::move(task);
        } catch (const std::exception& e) {
            qCWarning(lcSections) << "verse not shared:" << e.what();
        }
    };
    QCoro::connect(sharing(verseShareText(reference, text)), this, [] {});
}

}  // namespace velmar::presenter::sections

#include "moc_section_states.cpp"
