/*
 * Loads the dashboard sections of the current church and works out from them and from the user,
 * church and settings stores what the home page shows. start() empties the store's sections and
 * calls callApi(), which on success fills m_sections and the settings store from the same answer.
 * The edit right and the quick links read m_sections, while the progress block reads the store's
 * list, so the two can differ while a load is under way. Changes in the three stores reach the
 * page through the one storesChanged signal.
 */
#include "dashboard/features/church/home/church_home_screen_controller.h"

#include "dashboard/features/church/home/church_home_rules.h"
#include "core/shared/utils/json_readers.h"

#include "core/commons/theme/colors.h"
#include "core/shared/stores/settings_sm_store.h"
#include "core/features/apis/api.h"
#include "core/features/apis/module_section_api.h"
#include "core/shared/stores/church_sm_store.h"
#include "core/shared/stores/user_sm_store.h"
#include "core/shared/utils/valid.h"

namespace velmar::church_home {

ChurchHomeScreenController::ChurchHomeScreenController(QObject* parent)
    : PageController(parent), m_clock([] { return QDateTime::currentDateTimeUtc(); }) {
    connect(ChurchSMStore::instance(), &ChurchSMStore::currentChanged, this, &ChurchHomeScreenController::storesChanged);
    connect(UserSMStore::instance(), &UserSMStore::currentChanged, this, &ChurchHomeScreenController::storesChanged);
    connect(SettingsSMStore::instance(), &SettingsSMStore::sectionsDashboardChanged, this,
            &ChurchHomeScreenController::storesChanged);
}

bool ChurchHomeScreenController::canEditChurch() const {
    return featureAvailable(m_sections.maps(), QString::fromLatin1(kEditChurchFeature));
}

QVariantList ChurchHomeScreenController::quickLinks() const {
    QVariantList out;
    for (const QuickLink& link : church_home::quickLinks()) {
        // A link without a feature passes with no look at the sections, so before the first load
        // those links alone are offered.
        if (!link.feature.isEmpty() && !featureAvailable(m_sections.maps(), link.feature)) continue;
        out.append(QVariantMap{{QStringLiteral("title"), link.title},
                               {QStringLiteral("route"), churchPath(link.route)},
                               {QStringLiteral("icon"), link.icon},
                               {QStringLiteral("selected"), link.selected},
                               {QStringLiteral("tourTarget"), link.tourTarget}});
    }
    return out;
}

bool ChurchHomeScreenController::showProgressBlock() const {
    // Without a church homeProfileProgress() gives 0, so the sections in the store then decide
    // alone.
    return !SettingsSMStore::instance()->sectionsDashboard().isEmpty() &&
           homeProfileProgress(ChurchSMStore::instance()->current()) != 100;
}

bool ChurchHomeScreenController::signedIn() const {
    const auto& user = UserSMStore::instance()->current();
    return user && Valid::text(user->id);
}

QVariantMap ChurchHomeScreenController::church() const {
    const auto& c = ChurchSMStore::instance()->current();
    if (!c) return {};
    // A missing logo becomes an empty text first and so fails the same length test as one that is
    // too short, such as "null" with its 4 characters.
    const QString logo = c->logo.value_or(QString());
    return {{QStringLiteral("name"), c->name},
            {QStringLiteral("username"), c->username},
            {QStringLiteral("logo"), logo.size() >= 7 ? logo : QString()},
            {QStringLiteral("visible"), c->visibility}};
}

void ChurchHomeScreenController::start() {
    SettingsSMStore* settings = SettingsSMStore::instance();
    const auto& c = ChurchSMStore::instance()->current();
    // The order of the tests matters: the church and its colour are each known to exist before the
    // colour is dereferenced.
    if (settings->dynamicColor() && c && c->color && Valid::text(*c->color, 3))
        settings->setChurchColor(colorConvert(*c->color).rgba());
    // Emptied before the request, so the store does not offer the old list during the load.
    // m_sections keeps its content until an answer arrives.
    settings->setSectionsDashboard({});
    callApi();
}

void ChurchHomeScreenController::callApi() {
    // setError() ignores an unchanged text. Clearing it first lets a retry that fails with the
    // same message emit errorTextChanged again.
    setError({});
    const auto& c = ChurchSMStore::instance()->current();
    const QString id = c ? c->id : QStringLiteral("null");
    const QString createdAt = c ? c->createdAt : QString();
    RunOptions options;
    options.presentation = Presentation::Silent;
    options.lane = 0;
    run(
        [this, id, createdAt](presenter::RequestGuard guard) -> QCoro::Task<void> {
            QList<ModuleSection> sections;
            QString failure;
            try {
                auto call = Api::moduleSection().dashboard(id);
                sections = co_await guard(std::move(call));
            } catch (const std::exception& e) {
                failure = QString::fromUtf8(e.what());
            }
            // A failed load leaves m_sections and m_loaded as they were, so a refresh that fails
            // keeps the earlier sections on the page beside the error.
            if (!failure.isEmpty()) {
                setError(failure);
                co_return;
            }
            // The order counts: the store's list is taken from m_sections, and m_loaded must be
            // set before sectionsChanged, because showMenuButton() and showNoPermissionCard() read
            // both when the page asks again.
            m_sections.assign(std::move(sections));
            SettingsSMStore::instance()->setSectionsDashboard(m_sections.maps());
            m_loaded = true;
            emit sectionsChanged();
            // The clock is read after the answer has arrived, so the waiting time counts towards
            // the minute. The test runs on each successful load, so a refresh within that minute
            // emits the tour again.
            if (isRecentlyCreated(createdAt, m_clock())) {
                QVariantList steps;
                for (const TourStep& step : tourSteps(!SettingsSMStore::instance()->sectionsDashboard().isEmpty()))
                    steps.append(QVariantMap{{QStringLiteral("target"), step.target},
                                             {QStringLiteral("text"), step.text},
                                             {QStringLiteral("radius"), step.radius}});
                emit celebrate(steps);
            }
        },
        options);
}

void ChurchHomeScreenController::userScrolled(double delta) {
    const bool shown = menuShownAfterScroll(m_menuShown, delta);
    // The signal is sent when the state flips, not for each scroll step.
    if (shown == m_menuShown) return;
    m_menuShown = shown;
    emit menuShownChanged();
}

QString ChurchHomeScreenController::path(const QString& route) const { return churchPath(route); }

void ChurchHomeScreenController::setError(const QString& text) {
    if (text == m_error) return;
    m_error = text;
    emit errorTextChanged();
}

}  // namespace velmar::church_home

#include "moc_church_home_screen_controller.cpp"
