/*
 * Holds the route table, finds the row for a path and collects the values that row's page
 * receives. matchRoute tries the rows given to setExtraRoutes, then the built-in ones, and takes
 * the first whose pattern fits, so the order of rows is part of their meaning: a literal row such
 * as ".../journey/new" has to stand above ".../journey/:trackId". The match carries the row and
 * its path parameters, and pageInputs joins those with the query, the record and the row's fixed
 * arguments. The small helpers at the top build the record check, input names and arguments of a
 * row; the checks are stored here, not carried out.
 */
#include "dashboard/settings/routers/route_table.h"

#include "dashboard/settings/routers/route_location.h"

namespace velmar::routers {

namespace {
// A check with its members at their defaults. It says nothing about whether the page gets the
// record: the "new" row of the news pages has none() together with takes({"record"}), and
// pageInputs then passes on whatever record it was given, an invalid QVariant included. A row that
// needs a certain kind of record has to say so with one of the helpers below.
RecordCheck none() { return {}; }
// Asks for a record of a named type. The name is plain text, so a misspelt one still compiles. The
// target is written as a route pattern, placeholders and all; in the table it is the pattern of
// another row whose own check is none(), which keeps one record check from leading straight into a
// second. Keep that in mind when giving a target row a check of its own. Two rows override ids:
// the ticket details row uses PathUserId and the note details row KeepPlaceholder.
RecordCheck type(const char* name, const char* target, TargetIds ids = TargetIds::Stores) {
    // RecordCheck is filled by position: rule, type name, target, ids, keys. The name and the
    // target are both text, so swapping them would compile and change the meaning without a
    // warning. The empty braces at the end leave the key list empty, as a type rule names its
    // record by type and not by keys.
    return {RecordRule::Type, QString::fromLatin1(name), QString::fromLatin1(target), ids, {}};
}
// The counterpart of type() for rows that use the TypeOrNone rule, such as ".../journey/:trackId"
// and the edit row of a finance transaction. Changing a row from type() to typeOrNone() alters the
// rule alone, as long as the row left ids at its default.
RecordCheck typeOrNone(const char* name, const char* target) {
    // There is no ids argument here, so Stores is fixed. A row that needs both this rule and
    // another TargetIds value would need the parameter added, as type() has it.
    return {RecordRule::TypeOrNone, QString::fromLatin1(name), QString::fromLatin1(target), TargetIds::Stores, {}};
}
// For rows whose record is a piece of text, as on "/auth/user/register/basic". The type name slot
// stays empty because the rule itself says what is wanted. Like the helpers around it, this one
// takes its target as a Latin-1 literal; a UTF-8 literal with accented letters would come out as
// the wrong characters, so targets should stay plain ASCII.
RecordCheck text(const char* target) { return {RecordRule::Text, {}, QString::fromLatin1(target), TargetIds::Stores, {}}; }
// The two withdrawal rows, "create" and "review", use this rule, and both name the church's
// account page as their target. The rule says a number is wanted but carries no range, so limits
// on the amount cannot be expressed in the table.
RecordCheck number(const char* target) { return {RecordRule::Number, {}, QString::fromLatin1(target), TargetIds::Stores, {}}; }
// For a record that is a map without saying which keys it holds. The row "/jogos/word-puzzle/play"
// uses it; a row that depends on certain keys is better described with keysMap(), which lists them
// in the check.
RecordCheck anyMap(const char* target) { return {RecordRule::AnyMap, {}, QString::fromLatin1(target), TargetIds::Stores, {}}; }
// For records that bundle several values under known keys. The journey step row lists "track",
// "stage" and "step", while the row for a new step lists just "track" and "stage", because there
// is no step yet. The names must agree letter for letter with the keys used by the code that opens
// the page. The three journey rows also set the last member of their row to true; that flag
// belongs to the row and not to this check.
RecordCheck keysMap(const char* target, QStringList keys) {
    // The list was taken by value, so it can be moved into the check without another copy. After
    // this line the parameter must not be read. The type name slot is empty: this rule describes
    // the record by its keys.
    return {RecordRule::KeysMap, {}, QString::fromLatin1(target), TargetIds::Stores, std::move(keys)};
}
// A keysMap() with its key list fixed, so a row that opens a picker gives just a target. The row
// for selecting people uses it with "/" as the target, so that target does not depend on a church
// id.
RecordCheck pickerMap(const char* target) {
    // These four names are what a picker's record is described by. A key added, removed or renamed
    // here changes the check of the rows built with pickerMap(), so the code that opens the picker
    // has to change with it. The list holds names alone; the kinds of the values, such as whether
    // "maxSelections" is a number, are not stated.
    return keysMap(target, {QStringLiteral("maxSelections"), QStringLiteral("returnType"), QStringLiteral("role"),
                            QStringLiteral("module")});
}
// Marks the row "/auth/user/logout", which shows the same page as "/auth/user/onboarding" and
// takes the same "query" input. What tells the two rows apart is this rule, so replacing it with
// none() would turn the logout address into a second address of the onboarding page. Name, target
// and keys stay empty because the rule uses none of them here.
RecordCheck logout() { return {RecordRule::Logout, {}, {}, TargetIds::Stores, {}}; }

// Builds the list of input names a page wants, the member that follows the check in a row.
// pageInputs gives two names a special meaning, "record" and "query"; another name, such as
// "channelId", is looked up among the path and query parameters. A row that leaves the list out
// hands its page nothing but the fixed arguments, even when the path has parameters. A row with
// arguments but no inputs writes {} in this place so that the arguments land in the next member.
QStringList takes(std::initializer_list<const char*> names) {
    QStringList list;
    // The names keep the order they were written in, and repeated names are not removed. Neither
    // matters to the result, since pageInputs inserts into a map by name.
    for (const char* name : names) list << QString::fromLatin1(name);
    return list;
}

// Builds the fixed values a row gives its page, whatever the path says. They let one page serve
// several rows: the notifications page gets "type" as "user" under "/u/:userId" and as "church"
// under "/igreja/:churchId". The values may differ in kind, for example false for "isPrivate" and
// 30 for "maxFiles" in the cloud upload row, which is why they are QVariants. A value written as a
// text literal becomes a QVariant holding a QString.
QVariantMap args(std::initializer_list<std::pair<const char*, QVariant>> list) {
    QVariantMap map;
    // Inserting under a key that is already there replaces its value, so if a key were written
    // twice in a row the later one would count. The map copies the values, because the initializer
    // list ends with the call.
    for (const auto& [key, value] : list) map.insert(QString::fromLatin1(key), value);
    return map;
}

// A copy of the shared address of the redirect page, used by the "/redirect" row. It gets its
// value while this file's globals are initialized, and buildTable reads it. The first call of
// routeTable() therefore has to come after that moment: a global in another source file that
// matches a route from its own constructor could run first and store an empty page address in the
// table for good.
const QString kRedirectPage = kCustomRedirectPageUrl;

// One row per route, in the router's order. When a page is built, its rows get the page's
// QML file in place of kPlaceholder (scripts/routes-todo lists the rows still waiting).
std::vector<RouteDef> buildTable() {
    // clang-format off
    return {
    {"/", "VPluginSplashPage", "qrc:/Velmar/App/Splash/VPluginSplashPage.qml", none(), {}, args({{"signedInRoute", "/home"}, {"signedOutRoute", "/auth/user/welcome"}})},
    {"/church-not-found", "ChurchNotFoundWidget", "qrc:/Velmar/Presenter/Pages/ChurchNotFoundWidget.qml", none()},
    {"/redirect", "CustomRedirectPage", kRedirectPage, none(), takes({"query"})},
    {"/offline-mode", "OfflineModePage", "qrc:/Velmar/App/Offline/OfflineModePage.qml", none()},
    {"/home", "HomePage", "qrc:/Velmar/Dashboard/Home/HomePage.qml", none()},
    {"/bible", "BiblePage", "qrc:/Velmar/App/Bible/BiblePage.qml", none()},
    {"/biblia", "BiblePage", "qrc:/Velmar/App/Bible/BiblePage.qml", none()},
    {"/app/security", "VPluginSecurityPage", QStringLiteral("qrc:/Velmar/App/User/SecurityPage.qml"), none()},
    {"/app/about", "VPluginAboutPage", "qrc:/Velmar/App/About/VPluginAboutPage.qml", none()},
    {"/app/settings", "VPluginSettingsPage", "qrc:/Velmar/App/Settings/VPluginSettingsPage.qml", none()},
    {"/app/delete-account", "VPluginDeleteAccountPage", QStringLiteral("qrc:/Velmar/App/User/DeleteAccountPage.qml"), none()},
    {"/app/personal-data", "RequestPersonalDataPage", QStringLiteral("qrc:/Velmar/App/User/RequestPersonalDataPage.qml"), none()},
    {"/app/indicate", "IndicateAppPage", "qrc:/Velmar/Dashboard/Home/IndicateAppPage.qml", none()},
    {"/app/personal-data/confirmed", "SuccessRequestPersonalDataPage", QStringLiteral("qrc:/Velmar/App/User/SuccessRequestPersonalDataPage.qml"), type("PersonalDataUser", "/app/personal-data"), takes({"record"})},
    {"/app/metronome", "VPluginMetronomePage", "qrc:/Velmar/App/Metronome/VPluginMetronomePage.qml", none(), takes({"query"})},
    {"/app/tuner", "VPluginTunerPage", "qrc:/Velmar/App/Tuner/VPluginTunerPage.qml", none()},
    {"/app/empower/article", "ArticleEmpowerPage", "qrc:/Velmar/Dashboard/Empower/ArticleEmpowerPage.qml", none(), takes({"query"})},
    {"/app/empower/cards", "CardPage", "qrc:/Velmar/Dashboard/Empower/CardPage.qml", none(), takes({"record"})},
    {"/app/explore/video/:videoExploreId", "VideoExplorePage", "qrc:/Velmar/Dashboard/Explore/VideoExplorePage.qml", type("ExploreEntity", "/"), takes({"record"})},
    {"/app/explore/article/:articleExploreId", "ArticleExplorePage", "qrc:/Velmar/Dashboard/Explore/ArticleExplorePage.qml", type("ExploreEntity", "/"), takes({"record"})},
    {"/app/explore/short/:shortExploreId", "ShortExplorePage", "qrc:/Velmar/Dashboard/Explore/ShortExplorePage.qml", type("ExploreEntity", "/"), takes({"record"})},
    {"/u/:userId/my-profile", "VPluginMyProfilePage", QStringLiteral("qrc:/Velmar/App/User/MyProfilePage.qml"), none()},
    {"/u/:userId/profile/my", "VPluginMyProfilePage", QStringLiteral("qrc:/Velmar/App/User/MyProfilePage.qml"), none()},
    {"/u/:userId/profile/edit", "VPluginEditUserPage", QStringLiteral("qrc:/Velmar/App/User/EditUserPage.qml"), none()},
    {"/u/:userId/profile/unavailabilities", "VPluginUnavailabilitiesUserPage", QStringLiteral("qrc:/Velmar/App/User/Schedules/UnavailabilitiesUserPage.qml"), none()},
    {"/u/:userId/profile/pastoral-care", "VPluginPastoralCareUserPage", QStringLiteral("qrc:/Velmar/App/User/PastoralCare/PastoralCareUserPage.qml"), none()},
    {"/u/:userId/profile/pastoral-care/detalhes/:pastoralCareId", "VPluginPastoralCareDetailsPage", QStringLiteral("qrc:/Velmar/App/User/PastoralCare/PastoralCareDetailsPage.qml"), type("PastoralCare", "/u/:userId/profile/pastoral-care"), takes({"record"})},
    {"/u/:userId/profile/payments", "VPluginPaymentsUserPage", QStringLiteral("qrc:/Velmar/App/User/Payments/PaymentsUserPage.qml"), none()},
    {"/u/:userId/profile/connections", "VPluginConnectionsUserPage", QStringLiteral("qrc:/Velmar/App/User/Connections/ConnectionsUserPage.qml"), none()},
    {"/u/:userId/profile/connections/detalhes/:connectionId", "VPluginConnectionDetailsPage", QStringLiteral("qrc:/Velmar/App/User/Connections/ConnectionDetailsPage.qml"), type("People", "/u/:userId/profile/connections"), takes({"record"})},
    {"/u/:userId/profile/schedules", "VPluginSchedulesUserPage", QStringLiteral("qrc:/Velmar/App/User/Schedules/SchedulesUserPage.qml"), none()},
    {"/u/:userId/profile/schedules/detalhes/:scheduleId", "VPluginScheduleUserDetailsPage", QStringLiteral("qrc:/Velmar/App/User/Schedules/ScheduleUserDetailsPage.qml"), none()},
    {"/u/:userId/profile/address", "VPluginAddressUserPage", QStringLiteral("qrc:/Velmar/App/User/AddressUserPage.qml"), none()},
    {"/u/:userId/profile/address/new", "VPluginAddressDetailsPage", QStringLiteral("qrc:/Velmar/App/User/AddressDetailsPage.qml"), none(), takes({"record"}), args({{"isModal", false}})},
    {"/u/:userId/profile/address/detalhes/:addressId", "VPluginAddressDetailsPage", QStringLiteral("qrc:/Velmar/App/User/AddressDetailsPage.qml"), type("Address", "/u/:userId/profile/address"), takes({"record"}), args({{"isModal", false}})},
    {"/u/:userId/profile/tickets", "VPluginTicketsUserPage", QStringLiteral("qrc:/Velmar/App/User/Tickets/TicketsUserPage.qml"), none()},
    {"/u/:userId/profile/tickets/detalhes/:ticketId", "VPluginTicketsDetailsUserPage", QStringLiteral("qrc:/Velmar/App/User/Tickets/TicketsDetailsUserPage.qml"), type("TicketDetail", "/u/:userId/profile/tickets", TargetIds::PathUserId), takes({"record"})},
    {"/u/:userId/profile/donations", "VPluginDonationsUserPage", QStringLiteral("qrc:/Velmar/App/User/Donations/DonationsUserPage.qml"), none()},
    {"/u/:userId/profile/donations/detalhes/:donationId", "VPluginDonationDetailsUserPage", QStringLiteral("qrc:/Velmar/App/User/Donations/DonationDetailsUserPage.qml"), type("DonationDetail", "/u/:userId/profile/donations"), takes({"record"})},
    {"/u/:userId/profile/testimonials", "VPluginTestimonyUserPage", QStringLiteral("qrc:/Velmar/App/User/Testimonies/TestimonyUserPage.qml"), none()},
    {"/u/:userId/profile/testimonials/detalhes/:testimonyId", "VPluginTestimonyUserDetailsPage", QStringLiteral("qrc:/Velmar/App/User/Testimonies/TestimonyUserDetailsPage.qml"), type("Testimony", "/u/:userId/profile/testimonials"), takes({"record"})},
    {"/u/:userId/profile/notes", "VPluginNotesUserPage", QStringLiteral("qrc:/Velmar/App/User/Notes/NotesUserPage.qml"), none()},
    {"/u/:userId/profile/notes/new", "VPluginNewNotesUserPage", QStringLiteral("qrc:/Velmar/App/User/Notes/NewNotesUserPage.qml"), none()},
    {"/u/:userId/profile/notes/detalhes/:noteId", "VPluginNotesDetailsUserPage", QStringLiteral("qrc:/Velmar/App/User/Notes/NotesDetailsUserPage.qml"), type("PostEntity", "/u/:userId/profile/notes", TargetIds::KeepPlaceholder), takes({"record"})},
    {"/u/:userId/profile/orders", "VPluginOrdersUserPage", QStringLiteral("qrc:/Velmar/App/User/Schedules/OrdersUserPage.qml"), none()},
    {"/u/:userId/profile/prayers", "VPluginPrayersUserPage", QStringLiteral("qrc:/Velmar/App/User/Prayers/PrayersUserPage.qml"), none()},
    {"/u/:userId/profile/prayers/detalhes/:prayerId", "VPluginPrayerDetailsPage", QStringLiteral("qrc:/Velmar/App/User/Prayers/PrayerDetailsPage.qml"), type("Prayer", "/u/:userId/profile/prayers"), takes({"record"})},
    {"/u/:userId/profile/notifications", "VPluginNotificationsPage", QStringLiteral("qrc:/Velmar/App/User/Notifications/NotificationsPage.qml"), none(), {}, args({{"type", "user"}})},
    {"/jogos", "GamesHomePage", "qrc:/Velmar/App/Games/GamesHomePage.qml", none()},
    {"/jogos/jogo-da-velha", "TicTacToeHomeScreen", "qrc:/Velmar/App/Games/TicTacToe/TicTacToeHomeScreen.qml", none()},
    {"/jogos/2048", "Game2048HomePage", "qrc:/Velmar/App/Games/Game2048/Game2048HomePage.qml", none()},
    {"/jogos/quem-sou-eu", "WhoAmIHomePage", "qrc:/Velmar/App/Games/WhoAmI/WhoAmIHomePage.qml", none()},
    {"/jogos/wordle", "WordleGameHomeScreen", "qrc:/Velmar/App/Games/Wordle/WordleGameHomeScreen.qml", none()},
    {"/jogos/word-game", "WordGamePage", "qrc:/Velmar/App/Games/WordGame/WordGamePage.qml", none()},
    {"/jogos/word-puzzle", "WordPuzzlePage", "qrc:/Velmar/App/Games/WordPuzzle/WordPuzzlePage.qml", none()},
    {"/jogos/word-puzzle/play", "GameScreenWordPuzzlePage", "qrc:/Velmar/App/Games/WordPuzzle/GameScreenWordPuzzlePage.qml", anyMap("/jogos/word-puzzle"), takes({"record"})},
    {"/suporte/home", "VPluginSupportHomePage", "qrc:/Velmar/App/Support/VPluginSupportHomePage.qml", none(), {}, args({{"type", "user"}})},
    {"/suporte/search", "VPluginSearchPage", "qrc:/Velmar/App/Support/VPluginSearchPage.qml", none()},
    {"/suporte/c/:categoryId/questions", "VPluginQuestionsPage", "qrc:/Velmar/App/Support/VPluginQuestionsPage.qml", type("FaqCategory", "/suporte/home"), takes({"record"})},
    {"/suporte/c/:categoryId/questions/:questionId", "VPluginAnswerPage", "qrc:/Velmar/App/Support/VPluginAnswerPage.qml", type("FaqQuestion", "/suporte/home"), takes({"record"})},
    {"/suporte/ai/nerio", "VPluginNerioPage", "qrc:/Velmar/App/Support/VPluginNerioPage.qml", none()},
    {"/suporte/ai/biblia", "VPluginBibleAiPage", "qrc:/Velmar/App/Support/VPluginLumenAiPage.qml", none(), takes({"record"})},
    {"/suporte/ai/nerio/answer", "AiAnswerPage", "qrc:/Velmar/App/Support/AiAnswerPage.qml", text("/suporte/ai/nerio"), takes({"record"})},
    {"/auth/user/onboarding", "VPluginCheckIfUserExistsPage", "qrc:/Velmar/App/Auth/CheckIfUserExistsPage.qml", none(), takes({"query"})},
    {"/auth/user/register/basic", "VPluginRegisterBasicInformationPage", "qrc:/Velmar/App/Auth/RegisterBasicInformationPage.qml", text("/auth/user/onboarding"), takes({"record", "query"})},
    {"/auth/user/register/personal-information", "VPluginRegisterPersonalInformationPage", "qrc:/Velmar/App/Auth/RegisterPersonalInformationPage.qml", type("RegisterParams", "/auth/user/onboarding"), takes({"record", "query"})},
    {"/auth/user/register/password", "VPluginRegisterPersonalPasswordPage", "qrc:/Velmar/App/Auth/RegisterPersonalPasswordPage.qml", type("RegisterParams", "/auth/user/onboarding"), takes({"query"})},
    {"/auth/user/register/address", "VPluginRegisterAddressPage", "qrc:/Velmar/App/Auth/RegisterAddressPage.qml", type("RegisterParams", "/auth/user/onboarding"), takes({"record", "query"})},
    {"/auth/user/register/review", "VPluginRegisterReviewPage", "qrc:/Velmar/App/Auth/RegisterReviewPage.qml", type("RegisterParams", "/auth/user/onboarding"), takes({"record", "query"})},
    {"/auth/user/register/welcome", "VPluginRegisterWelcomePage", "qrc:/Velmar/App/Auth/RegisterWelcomePage.qml", none()},
    {"/auth/user/logout", "VPluginCheckIfUserExistsPage", "qrc:/Velmar/App/Auth/CheckIfUserExistsPage.qml", logout(), takes({"query"})},
    {"/auth/user/login", "VPluginLoginPage", "qrc:/Velmar/App/Auth/LoginPage.qml", type("CheckIfUserExistsParams", "/auth/user/onboarding"), takes({"record", "query"})},
    {"/auth/user/redefine-password", "VPluginRedefinePasswordPage", "qrc:/Velmar/App/Auth/RedefinePasswordPage.qml", none()},
    {"/auth/user/new-password", "VPluginNewPasswordPage", "qrc:/Velmar/App/Auth/NewPasswordPage.qml", none()},
    {"/auth/user/check-email", "VPluginSendEmailRecoverPasswordPage", "qrc:/Velmar/App/Auth/SendEmailRecoverPasswordPage.qml", none()},
    {"/auth/complete-account", "VPluginCompleteAccountPage", "qrc:/Velmar/App/Auth/CompleteAccountPage.qml", none()},
    {"/auth/user/welcome", "OnboardingPage", "qrc:/Velmar/App/Auth/OnboardingPage.qml", none()},
    {"/auth/church/onboarding", "RegisterCheckCnpjDashboardPage", "qrc:/Velmar/Dashboard/Church/Register/RegisterCheckCnpjDashboardPage.qml", none()},
    {"/auth/church/connection", "ChurchExistsPage", "qrc:/Velmar/Dashboard/Church/Register/ChurchExistsPage.qml", text("/auth/church/onboarding"), takes({"record"})},
    {"/auth/church/start", "RegisterOnboardingDashboardPage", "qrc:/Velmar/Dashboard/Church/Register/RegisterOnboardingDashboardPage.qml", text("/auth/church/onboarding"), takes({"record"})},
    {"/auth/church/basic", "RegisterBasicChurchDashboardPage", "qrc:/Velmar/Dashboard/Church/Register/RegisterBasicChurchDashboardPage.qml", type("RegisterChurchParams", "/auth/church/onboarding"), takes({"record"})},
    {"/auth/church/address", "RegisterAddressChurchDashboardPage", "qrc:/Velmar/Dashboard/Church/Register/RegisterAddressChurchDashboardPage.qml", type("RegisterChurchParams", "/auth/church/onboarding"), takes({"record"})},
    {"/auth/church/bank-account/list-banks", "ListBanksPage", "qrc:/Velmar/Dashboard/Church/Payment/ListBanksPage.qml", none()},
    {"/auth/church/review", "RegisterReviewChurchDashboardPage", "qrc:/Velmar/Dashboard/Church/Register/RegisterReviewChurchDashboardPage.qml", type("RegisterChurchParams", "/auth/church/onboarding"), takes({"record"})},
    {"/igreja/:churchId", "ChurchHomePage", QStringLiteral("qrc:/Velmar/Dashboard/Church/Home/ChurchHomePage.qml"), none()},
    {"/igreja/:churchId/select/view-icons", "ViewIconsListPage", "qrc:/Velmar/Presenter/Pages/ViewIconsListPage.qml", none(), {}, args({{"showCloseButton", false}})},
    {"/igreja/:churchId/remove", "RemoveChurchPage", "qrc:/Velmar/Dashboard/Church/Admin/RemoveChurchPage.qml", none()},
    {"/igreja/:churchId/notifications", "VPluginNotificationsPage", QStringLiteral("qrc:/Velmar/App/User/Notifications/NotificationsPage.qml"), none(), {}, args({{"type", "church"}})},
    {"/igreja/:churchId/canvas", "CanvasEditorPage", "qrc:/Velmar/Dashboard/Canvas/CanvasEditorPage.qml", none()},
    {"/igreja/:churchId/compartilhar", "ShareChurchAppPage", "qrc:/Velmar/Dashboard/Church/Admin/ShareChurchAppPage.qml", none()},
    {"/igreja/:churchId/app", "AppsHomePage", "qrc:/Velmar/Dashboard/Home/AppsHomePage.qml", none()},
    {"/igreja/:churchId/cadastral-situation", "CadastralSituationPage", "qrc:/Velmar/Dashboard/Church/Admin/CadastralSituationPage.qml", none()},
    {"/igreja/:churchId/cnpj", "CnpjHomePage", "qrc:/Velmar/Dashboard/Church/Admin/CnpjHomePage.qml", none()},
    {"/igreja/:churchId/profile/edit", "EditChurchPage", "qrc:/Velmar/Dashboard/Church/Profile/EditChurchPage.qml", none()},
    {"/igreja/:churchId/profile/complementar", "EditComplementarDataPage", "qrc:/Velmar/Dashboard/Church/Profile/EditComplementarDataPage.qml", none()},
    {"/igreja/:churchId/profile/address", "EditAddressPage", "qrc:/Velmar/Dashboard/Church/Profile/EditAddressPage.qml", none()},
    {"/igreja/:churchId/bible", "BiblePage", "qrc:/Velmar/App/Bible/BiblePage.qml", none()},
    {"/igreja/:churchId/account", "AccountDashboardPage", "qrc:/Velmar/Dashboard/Account/AccountDashboardPage.qml", none()},
    {"/igreja/:churchId/account/my-cards", "MyCreditCardChurchPage", "qrc:/Velmar/Dashboard/Account/MyCreditCardChurchPage.qml", none()},
    {"/igreja/:churchId/account/withdrawals", "ListWithdrawalsPage", "qrc:/Velmar/Dashboard/Account/ListWithdrawalsPage.qml", none()},
    {"/igreja/:churchId/account/withdrawals/create", "WithdrawalsAmountPage", "qrc:/Velmar/Dashboard/Account/WithdrawalsAmountPage.qml", number("/igreja/:churchId/account"), takes({"record"})},
    {"/igreja/:churchId/account/withdrawals/review", "ReviewWithdrawalsPage", "qrc:/Velmar/Dashboard/Account/ReviewWithdrawalsPage.qml", number("/igreja/:churchId/account"), takes({"record"})},
    {"/igreja/:churchId/account/operations", "OperationsListPage", "qrc:/Velmar/Dashboard/Account/OperationsListPage.qml", type("OperationsParams", "/igreja/:churchId/account"), takes({"record"})},
    {"/igreja/:churchId/account/payables", "PayablesListPage", "qrc:/Velmar/Dashboard/Account/PayablesListPage.qml", type("OperationsParams", "/igreja/:churchId/account")},
    {"/igreja/:churchId/account/extracts", "ExtractDashboardPage", "qrc:/Velmar/Dashboard/Account/ExtractDashboardPage.qml", none()},
    {"/igreja/:churchId/account/day-details", "DetailsOfTheDayPage", "qrc:/Velmar/Dashboard/Account/DetailsOfTheDayPage.qml", none()},
    {"/igreja/:churchId/account/payments", "AllsPaymentsDashboardPage", "qrc:/Velmar/Dashboard/Account/AllsPaymentsDashboardPage.qml", none()},
    {"/igreja/:churchId/financial/tax-details", "TaxDetailsPage", "qrc:/Velmar/Dashboard/Account/TaxDetailsPage.qml", none()},
    {"/igreja/:churchId/financial/validate", "ValidateAccountPage", "qrc:/Velmar/Dashboard/Account/ValidateAccountPage.qml", none()},
    {"/igreja/:churchId/financial/tax-details/register/onboarding", "RegisterPaymentOnboardingPage", "qrc:/Velmar/Dashboard/Church/Payment/RegisterPaymentOnboardingPage.qml", none()},
    {"/igreja/:churchId/financial/tax-details/register/basic", "RegisterBasicPaymentChurchDashboardPage", "qrc:/Velmar/Dashboard/Church/Payment/RegisterBasicPaymentChurchDashboardPage.qml", none()},
    {"/igreja/:churchId/financial/tax-details/register/complementar", "RegisterComplementarPaymentChurchDashboardPage", "qrc:/Velmar/Dashboard/Church/Payment/RegisterComplementarPaymentChurchDashboardPage.qml", type("RegisterPaymentChurch", "/igreja/:churchId/financial/tax-details"), takes({"record"})},
    {"/igreja/:churchId/financial/tax-details/register/bank", "RegisterBankAccountChurchDashboardPage", "qrc:/Velmar/Dashboard/Church/Payment/RegisterBankAccountChurchDashboardPage.qml", type("RegisterPaymentChurch", "/igreja/:churchId/financial/tax-details"), takes({"record"})},
    {"/igreja/:churchId/financial/tax-details/register/review", "RegisterReviewPaymentChurchDashboardPage", "qrc:/Velmar/Dashboard/Church/Payment/RegisterReviewPaymentChurchDashboardPage.qml", type("RegisterPaymentChurch", "/igreja/:churchId/financial/tax-details"), takes({"record"})},
    {"/igreja/:churchId/financial/fees-and-terms", "FeesAndTermsPage", "qrc:/Velmar/Dashboard/Account/FeesAndTermsPage.qml", none()},
    {"/igreja/:churchId/documents", "DocumentDashboardPage", "qrc:/Velmar/Dashboard/Document/DocumentDashboardPage.qml", none()},
    {"/igreja/:churchId/documents/new", "DocumentDetailsPage", "qrc:/Velmar/Dashboard/Document/DocumentDetailsPage.qml", none(), takes({"record"})},
    {"/igreja/:churchId/documents/detalhes/:documentId", "DocumentDetailsPage", "qrc:/Velmar/Dashboard/Document/DocumentDetailsPage.qml", type("DocumentEntity", "/igreja/:churchId/documents"), takes({"record"})},
    {"/igreja/:churchId/banners", "BannersHomePage", "qrc:/Velmar/Dashboard/Publishing/BannersHomePage.qml", none()},
    {"/igreja/:churchId/banners/detalhes/:bannerId", "BannerDetailsPage", "qrc:/Velmar/Dashboard/Publishing/BannerDetailsPage.qml", type("BannerHighlight", "/igreja/:churchId/banners"), takes({"record"})},
    {"/igreja/:churchId/banners/new", "BannerDetailsPage", "qrc:/Velmar/Dashboard/Publishing/BannerDetailsPage.qml", none(), takes({"record"})},
    {"/igreja/:churchId/billboard", "BillboardsDashboardPage", "qrc:/Velmar/Dashboard/Publishing/BillboardsDashboardPage.qml", none()},
    {"/igreja/:churchId/billboard/detalhes/:billboardId", "BillboardDetailsPage", "qrc:/Velmar/Dashboard/Publishing/BillboardDetailsPage.qml", type("Billboard", "/igreja/:churchId/billboard"), takes({"record"})},
    {"/igreja/:churchId/billboard/new", "BillboardDetailsPage", "qrc:/Velmar/Dashboard/Publishing/BillboardDetailsPage.qml", none(), takes({"record"})},
    {"/igreja/:churchId/generative-media", "GenerativeMediaHomePage", "qrc:/Velmar/Dashboard/GenerativeMedia/GenerativeMediaHomePage.qml", none()},
    {"/igreja/:churchId/generative-media/insert", "GenerativeMediaInsertPage", "qrc:/Velmar/Dashboard/GenerativeMedia/GenerativeMediaInsertPage.qml", none()},
    {"/igreja/:churchId/albums", "AlbumsDashboardPage", "qrc:/Velmar/Dashboard/Album/AlbumsDashboardPage.qml", none()},
    {"/igreja/:churchId/albums/detalhes/:albumId", "AlbumDetailsPage", "qrc:/Velmar/Dashboard/Album/AlbumDetailsPage.qml", type("Album", "/igreja/:churchId/albums"), takes({"record"})},
    {"/igreja/:churchId/albums/new", "AlbumDetailsPage", "qrc:/Velmar/Dashboard/Album/AlbumDetailsPage.qml", none(), takes({"record"})},
    {"/igreja/:churchId/albums/:albumId/photos", "PhotoHomePage", "qrc:/Velmar/Dashboard/Album/PhotoHomePage.qml", type("Album", "/igreja/:churchId/albums"), takes({"record"})},
    {"/igreja/:churchId/albums/:albumId/photos/new", "PhotoInsertPage", "qrc:/Velmar/Dashboard/Album/PhotoInsertPage.qml", type("Album", "/igreja/:churchId/albums"), takes({"record"})},
    {"/igreja/:churchId/downloads", "DownloadsHomePage", "qrc:/Velmar/Dashboard/Publishing/DownloadsHomePage.qml", none()},
    {"/igreja/:churchId/downloads/detalhes/:downloadId", "DownloadDetailsPage", "qrc:/Velmar/Dashboard/Publishing/DownloadDetailsPage.qml", type("Download", "/igreja/:churchId/downloads"), takes({"record"})},
    {"/igreja/:churchId/downloads/new", "DownloadDetailsPage", "qrc:/Velmar/Dashboard/Publishing/DownloadDetailsPage.qml", none(), takes({"record"})},
    {"/igreja/:churchId/news", "NewsDashboardPage", "qrc:/Velmar/Dashboard/Publishing/NewsDashboardPage.qml", none()},
    {"/igreja/:churchId/news/detalhes/:newsId", "NewsDetailsPage", "qrc:/Velmar/Dashboard/Publishing/NewsDetailsPage.qml", type("News", "/igreja/:churchId/news"), takes({"record"})},
    {"/igreja/:churchId/news/new", "NewsDetailsPage", "qrc:/Velmar/Dashboard/Publishing/NewsDetailsPage.qml", none(), takes({"record"})},
    {"/igreja/:churchId/channels", "ChannelsDashboardPage", "qrc:/Velmar/Dashboard/Media/ChannelsDashboardPage.qml", none()},
    {"/igreja/:churchId/channels/detalhes/:channelId", "ChannelDetailsPage", "qrc:/Velmar/Dashboard/Media/ChannelDetailsPage.qml", type("Channel", "/igreja/:churchId/channels"), takes({"record"})},
    {"/igreja/:churchId/channels/new", "ChannelDetailsPage", "qrc:/Velmar/Dashboard/Media/ChannelDetailsPage.qml", none(), takes({"record"})},
    {"/igreja/:churchId/playlists", "PlaylistsDashboardPage", "qrc:/Velmar/Dashboard/Media/PlaylistsDashboardPage.qml", none(), takes({"record"})},
    {"/igreja/:churchId/series/detalhes/:playlistId", "PlaylistDetailsPage", "qrc:/Velmar/Dashboard/Media/PlaylistDetailsPage.qml", type("Playlist", "/igreja/:churchId/playlists"), takes({"record", "channelId"})},
    {"/igreja/:churchId/series/new", "PlaylistDetailsPage", "qrc:/Velmar/Dashboard/Media/PlaylistDetailsPage.qml", none(), takes({"record", "channelId"})},
    {"/igreja/:churchId/playlists/detalhes/:playlistId", "PlaylistDetailsPage", "qrc:/Velmar/Dashboard/Media/PlaylistDetailsPage.qml", type("Playlist", "/igreja/:churchId/playlists"), takes({"record", "channelId"})},
    {"/igreja/:churchId/playlists/new", "PlaylistDetailsPage", "qrc:/Velmar/Dashboard/Media/PlaylistDetailsPage.qml", none(), takes({"record", "channelId"})},
    {"/igreja/:churchId/sermon", "SermonDashboardPage", "qrc:/Velmar/Dashboard/Media/SermonDashboardPage.qml", none(), takes({"record"})},
    {"/igreja/:churchId/sermon/detalhes/:sermonId", "SermonDetailsPage", "qrc:/Velmar/Dashboard/Media/SermonDetailsPage.qml", type("Sermon", "/igreja/:churchId/sermon"), takes({"record"})},
    {"/igreja/:churchId/sermon/new", "SermonDetailsPage", "qrc:/Velmar/Dashboard/Media/SermonDetailsPage.qml", none(), takes({"record"})},
    {"/igreja/:churchId/podcasts", "PodcastsDashboardPage", "qrc:/Velmar/Dashboard/Media/PodcastsDashboardPage.qml", none()},
    {"/igreja/:churchId/podcasts/detalhes/:podcastId", "PodcastDetailsPage", "qrc:/Velmar/Dashboard/Media/PodcastDetailsPage.qml", type("Podcast", "/igreja/:churchId/podcasts"), takes({"record"})},
    {"/igreja/:churchId/podcasts/new", "PodcastDetailsPage", "qrc:/Velmar/Dashboard/Media/PodcastDetailsPage.qml", none(), takes({"record"})},
    {"/igreja/:churchId/podcasts/:podcastId/episodes", "EpisodesDashboardPage", "qrc:/Velmar/Dashboard/Media/EpisodesDashboardPage.qml", type("Podcast", "/igreja/:churchId/podcasts"), takes({"record"})},
    {"/igreja/:churchId/podcasts/:podcastId/episodes/detalhes/:episodeId", "EpisodeDetailsPage", "qrc:/Velmar/Dashboard/Media/EpisodeDetailsPage.qml", type("Episode", "/igreja/:churchId/podcasts"), takes({"record"})},
    {"/igreja/:churchId/podcasts/:podcastId/episodes/new", "EpisodeDetailsPage", "qrc:/Velmar/Dashboard/Media/EpisodeDetailsPage.qml", type("Podcast", "/igreja/:churchId/podcasts"), takes({"record"})},
    {"/igreja/:churchId/online-radio", "OnlineRadioHomePage", "qrc:/Velmar/Dashboard/Media/OnlineRadioHomePage.qml", none()},
    {"/igreja/:churchId/online-radio/detalhes/:onlineRadioId", "RadioDetailsPage", "qrc:/Velmar/Dashboard/Media/RadioDetailsPage.qml", type("OnlineRadio", "/igreja/:churchId/online-radio"), takes({"record"})},
    {"/igreja/:churchId/online-radio/new", "RadioDetailsPage", "qrc:/Velmar/Dashboard/Media/RadioDetailsPage.qml", none(), takes({"record"})},
    {"/igreja/:churchId/online-worship", "OnlineWorshipPage", "qrc:/Velmar/Dashboard/Media/OnlineWorshipPage.qml", none()},
    {"/igreja/:churchId/online-worship/detalhes/:onlineWorshipId", "WorshipDetailsPage", "qrc:/Velmar/Dashboard/Media/WorshipDetailsPage.qml", type("OnlineWorship", "/igreja/:churchId/online-worship"), takes({"record"})},
    {"/igreja/:churchId/online-worship/new", "WorshipDetailsPage", "qrc:/Velmar/Dashboard/Media/WorshipDetailsPage.qml", none(), takes({"record"})},
    {"/igreja/:churchId/testimonials", "TestimoniesDashboardPage", "qrc:/Velmar/Dashboard/Testimony/TestimoniesDashboardPage.qml", none()},
    {"/igreja/:churchId/testimonials/detalhes/:testimonyId", "TestimonyDetailsPage", "qrc:/Velmar/Dashboard/Testimony/TestimonyDetailsPage.qml", type("Testimony", "/igreja/:churchId/testimonials"), takes({"record"})},
    {"/igreja/:churchId/testimonials/new", "TestimonyDetailsPage", "qrc:/Velmar/Dashboard/Testimony/TestimonyDetailsPage.qml", none(), takes({"record"})},
    {"/igreja/:churchId/groups", "GroupsDashboardPage", "qrc:/Velmar/Dashboard/Group/GroupsDashboardPage.qml", none()},
    {"/igreja/:churchId/groups/detalhes/:groupId", "GroupDetailsPage", "qrc:/Velmar/Dashboard/Group/GroupDetailsPage.qml", type("Group", "/igreja/:churchId/groups"), takes({"record"})},
    {"/igreja/:churchId/groups/new", "GroupDetailsPage", "qrc:/Velmar/Dashboard/Group/GroupDetailsPage.qml", none(), takes({"record"})},
    {"/igreja/:churchId/schedule", "SchedulesDashboardPage", "qrc:/Velmar/Dashboard/Schedule/SchedulesDashboardPage.qml", none()},
    {"/igreja/:churchId/schedule/detalhes/:scheduleId", "ScheduleDetailsPage", "qrc:/Velmar/Dashboard/Schedule/ScheduleDetailsPage.qml", type("Schedule", "/igreja/:churchId/schedule"), takes({"record"})},
    {"/igreja/:churchId/schedule/new", "ScheduleDetailsPage", "qrc:/Velmar/Dashboard/Schedule/ScheduleDetailsPage.qml", none(), takes({"record"})},
    {"/igreja/:churchId/pastoral-care", "PastoralCareDashboardPage", "qrc:/Velmar/Dashboard/PastoralCare/PastoralCareDashboardPage.qml", none()},
    {"/igreja/:churchId/pastoral-care/detalhes/:pastoralCareId", "PastoralCareDetailsPage", "qrc:/Velmar/Dashboard/PastoralCare/PastoralCareDetailsPage.qml", type("PastoralCare", "/igreja/:churchId/pastoral-care"), takes({"record"})},
    {"/igreja/:churchId/pastoral-care/new", "PastoralCareDetailsPage", "qrc:/Velmar/Dashboard/PastoralCare/PastoralCareDetailsPage.qml", none(), takes({"record"})},
    {"/igreja/:churchId/canteen", "CanteenHomePage", "qrc:/Velmar/Dashboard/Canteen/CanteenHomePage.qml", none()},
    {"/igreja/:churchId/canteen/detalhes/:canteenId", "CanteenDetailsPage", "qrc:/Velmar/Dashboard/Canteen/CanteenDetailsPage.qml", type("Canteen", "/igreja/:churchId/canteen"), takes({"record"})},
    {"/igreja/:churchId/canteen/new", "CanteenDetailsPage", "qrc:/Velmar/Dashboard/Canteen/CanteenDetailsPage.qml", none(), takes({"record"})},
    {"/igreja/:churchId/donation", "DonationsDashboardPage", "qrc:/Velmar/Dashboard/Donation/DonationsDashboardPage.qml", none()},
    {"/igreja/:churchId/journey", "JourneyDashboardPage", "qrc:/Velmar/Dashboard/Journey/JourneyDashboardPage.qml", none()},
    {"/igreja/:churchId/journey/new", "JourneyTrackAddPage", "qrc:/Velmar/Dashboard/Journey/JourneyTrackAddPage.qml", none()},
    {"/igreja/:churchId/journey/:trackId", "JourneyTrackDetailsPage", "qrc:/Velmar/Dashboard/Journey/JourneyTrackDetailsPage.qml", typeOrNone("JourneyTrack", "/igreja/:churchId/journey"), takes({"record"})},
    {"/igreja/:churchId/journey/:trackId/stage/new", "JourneyStageAddPage", "qrc:/Velmar/Dashboard/Journey/JourneyStageAddPage.qml", typeOrNone("JourneyTrack", "/igreja/:churchId/journey"), takes({"record"})},
    {"/igreja/:churchId/journey/:trackId/stage/:stageId", "JourneyStageDetailsPage", "qrc:/Velmar/Dashboard/Journey/JourneyStageDetailsPage.qml",
     keysMap("/igreja/:churchId/journey", {"track", "stage"}), takes({"record"}), {}, true},
    {"/igreja/:churchId/journey/:trackId/stage/:stageId/step/new", "JourneyStepDetailsPage", "qrc:/Velmar/Dashboard/Journey/JourneyStepDetailsPage.qml",
     keysMap("/igreja/:churchId/journey", {"track", "stage"}), takes({"record"}), {}, true},
    {"/igreja/:churchId/journey/:trackId/stage/:stageId/step/:stepId", "JourneyStepDetailsPage", "qrc:/Velmar/Dashboard/Journey/JourneyStepDetailsPage.qml",
     keysMap("/igreja/:churchId/journey", {"track", "stage", "step"}), takes({"record"}), {}, true},
    {"/igreja/:churchId/events", "EventDashboardPage", "qrc:/Velmar/Dashboard/Event/EventDashboardPage.qml", none()},
    {"/igreja/:churchId/events/detalhes/:eventId", "EventDetailDashboardPage", "qrc:/Velmar/Dashboard/Event/EventDetailDashboardPage.qml", type("Event", "/igreja/:churchId/events"), takes({"record"})},
    {"/igreja/:churchId/events/new", "EventNewDashboardPage", "qrc:/Velmar/Dashboard/Event/EventNewDashboardPage.qml", none()},
    {"/igreja/:churchId/events/qr-scanner", "QRCodeScannerPage", "qrc:/Velmar/Dashboard/Event/QRCodeScannerPage.qml", none()},
    {"/igreja/:churchId/events/qr-scanner-info", "QRScannerInfoPage", "qrc:/Velmar/Dashboard/Event/QRScannerInfoPage.qml", none()},
    {"/igreja/:churchId/events/:eventId/sales/:saleId", "SaleDetailsPage", "qrc:/Velmar/Dashboard/Event/SaleDetailsPage.qml",
     keysMap("/igreja/:churchId/events", {"ticketDetail", "ticketDetailIndividuals"}), takes({"record"})},
    {"/igreja/:churchId/prayers", "PrayerDashboardPage", "qrc:/Velmar/Dashboard/Prayer/PrayerDashboardPage.qml", none()},
    {"/igreja/:churchId/prayers/detalhes/:prayerId", "PrayerDetailDashboardPage", "qrc:/Velmar/Dashboard/Prayer/PrayerDetailDashboardPage.qml", type("Prayer", "/igreja/:churchId/prayers"), takes({"record"})},
    {"/igreja/:churchId/ministries", "MinistryHomePage", "qrc:/Velmar/Dashboard/Ministry/MinistryHomePage.qml", none()},
    {"/igreja/:churchId/ministries/detalhes/:ministryId", "MinistryDetailsPage", "qrc:/Velmar/Dashboard/Ministry/MinistryDetailsPage.qml", type("Ministry", "/igreja/:churchId/ministries"), takes({"record"})},
    {"/igreja/:churchId/ministries/new", "MinistryDetailsPage", "qrc:/Velmar/Dashboard/Ministry/MinistryDetailsPage.qml", none(), takes({"record"})},
    {"/igreja/:churchId/donations", "DonationsDashboardPage", "qrc:/Velmar/Dashboard/Donation/DonationsDashboardPage.qml", none()},
    {"/igreja/:churchId/donations/detalhes/:donationId", "CrudDonationDashboardPage", "qrc:/Velmar/Dashboard/Donation/CrudDonationDashboardPage.qml", type("Donation", "/igreja/:churchId/donations"), takes({"record"})},
    {"/igreja/:churchId/donations/new", "CrudDonationDashboardPage", "qrc:/Velmar/Dashboard/Donation/CrudDonationDashboardPage.qml", none(), takes({"record"})},
    {"/igreja/:churchId/tithing", "DonationsDashboardPage", "qrc:/Velmar/Dashboard/Donation/DonationsDashboardPage.qml", none()},
    {"/igreja/:churchId/cloud/home", "CloudHomePage", "qrc:/Velmar/Dashboard/Cloud/CloudHomePage.qml", none(), takes({"record"})},
    {"/igreja/:churchId/cloud/files/:fileId", "FileDetailsPage", "qrc:/Velmar/Dashboard/Cloud/FileDetailsPage.qml", type("CloudFile", "/igreja/:churchId/cloud/home"), takes({"record"})},
    {"/igreja/:churchId/cloud/files/:fileId/view", "FileViewerPage", "qrc:/Velmar/Dashboard/Cloud/FileViewerPage.qml", type("CloudFile", "/igreja/:churchId/cloud/home"), takes({"record"})},
    {"/igreja/:churchId/cloud/folder/:folderId", "CloudHomePage", "qrc:/Velmar/Dashboard/Cloud/CloudHomePage.qml", type("CloudFolder", "/igreja/:churchId/cloud/home"), takes({"record"})},
    {"/igreja/:churchId/cloud/upload", "FileUploaderInFolder", "qrc:/Velmar/Dashboard/Cloud/FileUploaderInFolder.qml", none(),
     takes({"record"}), args({{"type", "cloud"}, {"typeProfile", "church"}, {"isPrivate", false}, {"category", "any"}, {"maxFiles", 30}})},
    {"/igreja/:churchId/cloud/info", "InfoCloudPage", "qrc:/Velmar/Dashboard/Cloud/InfoCloudPage.qml", none()},
    {"/igreja/:churchId/manager/peoples", "PeopleHomePage", "qrc:/Velmar/Dashboard/People/PeopleHomePage.qml", none()},
    {"/igreja/:churchId/manager/peoples/form", "FormNewsPeoplesPage", "qrc:/Velmar/Dashboard/People/FormNewsPeoplesPage.qml", none()},
    {"/igreja/:churchId/manager/peoples/import", "ImportPeoplePage", "qrc:/Velmar/Dashboard/People/ImportPeoplePage.qml", none()},
    {"/igreja/:churchId/manager/peoples/import/results", "ResultImportPeoplePage", "qrc:/Velmar/Dashboard/People/ResultImportPeoplePage.qml", type("PeopleImportsResultEntity", "/igreja/:churchId/manager/peoples/import"), takes({"record"})},
    {"/igreja/:churchId/manager/peoples/select", "SelectPeoplePage", "qrc:/Velmar/Dashboard/People/SelectPeoplePage.qml", pickerMap("/"), takes({"record"})},
    {"/igreja/:churchId/manager/peoples/check-user", "CheckUserExistsPage", "qrc:/Velmar/Dashboard/People/CheckUserExistsPage.qml", none()},
    {"/igreja/:churchId/manager/peoples/user-exists", "UserExistsPage", "qrc:/Velmar/Dashboard/People/UserExistsPage.qml", type("CheckIfPeopleExistsParams", "/igreja/:churchId/manager/peoples"), takes({"record"})},
    {"/igreja/:churchId/manager/peoples/detalhes/:peopleId", "UpdatePeoplePage", "qrc:/Velmar/Dashboard/People/UpdatePeoplePage.qml", type("People", "/igreja/:churchId/manager/peoples"), takes({"record"})},
    {"/igreja/:churchId/manager/peoples/detalhes/:peopleId/address", "AddressByPeopleInChurchPage", "qrc:/Velmar/Dashboard/People/AddressByPeopleInChurchPage.qml", type("People", "/igreja/:churchId/manager/peoples"), takes({"record"})},
    {"/igreja/:churchId/manager/peoples/pending", "UsersPendingPage", "qrc:/Velmar/Dashboard/People/UsersPendingPage.qml", none()},
    {"/igreja/:churchId/manager/peoples/add", "AddPeoplePage", "qrc:/Velmar/Dashboard/People/AddPeoplePage.qml", text("/igreja/:churchId/manager/peoples"), takes({"record"})},
    {"/igreja/:churchId/manager/peoples/detalhes/:peopleId/carteirinhas", "MembershipPage", "qrc:/Velmar/Dashboard/People/MembershipPage.qml", type("People", "/igreja/:churchId/manager/peoples"), takes({"record"})},
    {"/igreja/:churchId/manager/peoples/report", "ReportPeoplePage", "qrc:/Velmar/Dashboard/People/ReportPeoplePage.qml", none()},
    {"/igreja/:churchId/manager/apps", "ManagerAppsHomePage", "qrc:/Velmar/Dashboard/ManagerApp/ManagerAppsHomePage.qml", none()},
    {"/igreja/:churchId/manager/apps/installed", "AppsInstalledPage", "qrc:/Velmar/Dashboard/ManagerApp/AppsInstalledPage.qml", none()},
    {"/igreja/:churchId/manager/apps/:moduleId", "AppDetailPage", "qrc:/Velmar/Dashboard/ManagerApp/AppDetailPage.qml", type("Module", "/igreja/:churchId/manager/apps"), takes({"record"})},
    {"/igreja/:churchId/manager/apps/:moduleId/edit", "ManagerAppInstalledPage", "qrc:/Velmar/Dashboard/ManagerApp/ManagerAppInstalledPage.qml", type("ModuleChurch", "/igreja/:churchId/manager/apps"), takes({"record"})},
    {"/igreja/:churchId/manager/permissions", "PermissionsHomePage", "qrc:/Velmar/Dashboard/Permission/PermissionsHomePage.qml", none()},
    {"/igreja/:churchId/manager/permissions/modules/:moduleId", "UsersByModulePage", "qrc:/Velmar/Dashboard/Permission/UsersByModulePage.qml", type("PermissionItem", "/igreja/:churchId/manager/permissions"), takes({"record"})},
    {"/igreja/:churchId/manager/permissions/modules/:moduleId/select-peoples", "SelectUserPage", "qrc:/Velmar/Dashboard/Permission/SelectUserPage.qml", text("/igreja/:churchId/manager/permissions"), takes({"record"})},
    {"/igreja/:churchId/manager/permissions/peoples/:peopleId", "ModulesByUserPage", "qrc:/Velmar/Dashboard/Permission/ModulesByUserPage.qml", type("PermissionItem", "/igreja/:churchId/manager/permissions"), takes({"record"})},
    {"/igreja/:churchId/manager/permissions/peoples/:peopleId/select-modules", "SelectModuleChurchPage", "qrc:/Velmar/Dashboard/Permission/SelectModuleChurchPage.qml", text("/igreja/:churchId/manager/permissions"), takes({"record"})},
    {"/igreja/:churchId/manager/finance", "ManagerFinanceDashboardPage", "qrc:/Velmar/Dashboard/Finance/ManagerFinanceDashboardPage.qml", none()},
    {"/igreja/:churchId/manager/finance/assistant", "FinanceAssistantDashboardPage", "qrc:/Velmar/Dashboard/Finance/FinanceAssistantDashboardPage.qml", none()},
    {"/igreja/:churchId/manager/finance/audit", "AuditOverviewPage", "qrc:/Velmar/Dashboard/Finance/AuditOverviewPage.qml", none()},
    {"/igreja/:churchId/manager/finance/audit/:transactionFinanceId", "AuditDetailsPage", "qrc:/Velmar/Dashboard/Finance/AuditDetailsPage.qml", type("TransactionFinanceEntity", "/igreja/:churchId/manager/finance"), takes({"record"})},
    {"/igreja/:churchId/manager/finance/reports", "ReportsFinanceHomePage", "qrc:/Velmar/Dashboard/Finance/ReportsFinanceHomePage.qml", none()},
    {"/igreja/:churchId/manager/finance/snapshot", "FinancialSnapshotPage", "qrc:/Velmar/Dashboard/Finance/FinancialSnapshotPage.qml", none()},
    {"/igreja/:churchId/manager/finance/recalculate", "TransactionRecalculationPage", "qrc:/Velmar/Dashboard/Finance/TransactionRecalculationPage.qml", none()},
    {"/igreja/:churchId/manager/finance/reconciliation", "BankReconciliationPage", "qrc:/Velmar/Dashboard/Finance/BankReconciliationPage.qml", none()},
    {"/igreja/:churchId/manager/finance/results", "FinancialResultsPage", "qrc:/Velmar/Dashboard/Finance/FinancialResultsPage.qml", none()},
    {"/igreja/:churchId/manager/finance/cost-center", "CostCenterFinanceHomePage", "qrc:/Velmar/Dashboard/Finance/CostCenterFinanceHomePage.qml", none()},
    {"/igreja/:churchId/manager/finance/cost-center/new", "CostCenterFinanceCrudPage", "qrc:/Velmar/Dashboard/Finance/CostCenterFinanceCrudPage.qml", none(), takes({"record"})},
    {"/igreja/:churchId/manager/finance/cost-center/detalhes/:costCenterFinanceId/edit", "CostCenterFinanceCrudPage", "qrc:/Velmar/Dashboard/Finance/CostCenterFinanceCrudPage.qml", type("CostCenterFinanceEntity", "/igreja/:churchId/manager/finance"), takes({"record"})},
    {"/igreja/:churchId/manager/finance/category", "CategoriesFinanceHomePage", "qrc:/Velmar/Dashboard/Finance/CategoriesFinanceHomePage.qml", none()},
    {"/igreja/:churchId/manager/finance/category/new", "CategoryFinanceCrudPage", "qrc:/Velmar/Dashboard/Finance/CategoryFinanceCrudPage.qml", none(), takes({"record"})},
    {"/igreja/:churchId/manager/finance/category/detalhes/:categoryFinanceId/edit", "CategoryFinanceCrudPage", "qrc:/Velmar/Dashboard/Finance/CategoryFinanceCrudPage.qml", type("CategoryFinanceEntity", "/igreja/:churchId/manager/finance"), takes({"record"})},
    {"/igreja/:churchId/manager/finance/transaction/new", "TransactionFinanceCrudPage", "qrc:/Velmar/Dashboard/Finance/TransactionFinanceCrudPage.qml", none(), takes({"record"})},
    {"/igreja/:churchId/manager/finance/transaction/detalhes/:transactionFinanceId/edit", "TransactionFinanceCrudPage", "qrc:/Velmar/Dashboard/Finance/TransactionFinanceCrudPage.qml", typeOrNone("TransactionFinanceEntity", "/igreja/:churchId/manager/finance"), takes({"record"})},
    {"/igreja/:churchId/manager/finance/accounts/new", "AccountFinanceCrudPage", "qrc:/Velmar/Dashboard/Finance/AccountFinanceCrudPage.qml", none(), takes({"record"})},
    {"/igreja/:churchId/manager/finance/accounts/detalhes/:accountFinanceId", "AccountFinanceDetailPage", "qrc:/Velmar/Dashboard/Finance/AccountFinanceDetailPage.qml", type("AccountFinanceEntity", "/igreja/:churchId/manager/finance"), takes({"record"})},
    {"/igreja/:churchId/manager/finance/accounts/detalhes/:accountFinanceId/transactions", "TransactionsByAccountFinancePage", "qrc:/Velmar/Dashboard/Finance/TransactionsByAccountFinancePage.qml", type("AccountFinanceEntity", "/igreja/:churchId/manager/finance"), takes({"record"})},
    {"/igreja/:churchId/manager/finance/accounts/detalhes/:accountFinanceId/edit", "AccountFinanceCrudPage", "qrc:/Velmar/Dashboard/Finance/AccountFinanceCrudPage.qml", typeOrNone("AccountFinanceEntity", "/igreja/:churchId/manager/finance"), takes({"record"})},
    {"/igreja/:churchId/community", "CommunityHomePage", "qrc:/Velmar/Dashboard/Home/CommunityHomePage.qml", none()},
    {"/igreja/:churchId/push-notifications", "PushHomePage", "qrc:/Velmar/Dashboard/Home/PushHomePage.qml", none()},
    {"/igreja/:churchId/forms", "FormHomePage", "qrc:/Velmar/Dashboard/Home/FormHomePage.qml", none()},
    {"/igreja/:churchId/quiz", "QuizHomePage", "qrc:/Velmar/Dashboard/Home/QuizHomePage.qml", none()},
    {"/igreja/:churchId/pages", "QuizHomePage", "qrc:/Velmar/Dashboard/Home/QuizHomePage.qml", none()},
    {"/igreja/:churchId/reminder", "ReminderHomePage", "qrc:/Velmar/Dashboard/Home/ReminderHomePage.qml", none()},
    {"/igreja/:churchId/reading-plan", "ReadingPlanHomePage", "qrc:/Velmar/Dashboard/Home/ReadingPlanHomePage.qml", none()},
    {"/igreja/:churchId/store", "StorePage", "qrc:/Velmar/Dashboard/Home/StorePage.qml", none()},
    {"/igreja/:churchId/courses", "CourseDashboardPage", "qrc:/Velmar/Dashboard/Home/CourseDashboardPage.qml", none()},
    {"/igreja/:churchId/manager/services", "ManagerServicesDashboardPage", "qrc:/Velmar/Dashboard/Home/ManagerServicesDashboardPage.qml", none()},
    {"/igreja/:churchId/manager/missions", "ManagerMissionDashboardPage", "qrc:/Velmar/Dashboard/Home/ManagerMissionDashboardPage.qml", none()},
    {"/igreja/:churchId/manager/vollunters", "ManagerVolluntersDashboardPage", "qrc:/Velmar/Dashboard/Home/ManagerVolluntersDashboardPage.qml", none()},
    {"/igreja/:churchId/kids", "KidsDashboardPage", "qrc:/Velmar/Dashboard/Home/KidsDashboardPage.qml", none()},
    {"/igreja/:churchId/cells", "CellDashboardPage", "qrc:/Velmar/Dashboard/Home/CellDashboardPage.qml", none()},
    {"/igreja/:churchId/stories", "StoryDashboardPage", "qrc:/Velmar/Dashboard/Home/StoryDashboardPage.qml", none()},
    };
    // clang-format on
}
}  // namespace

// The built-in rows, in the order in which matchRoute tries them. Callers get a reference to the
// one table and cannot change it. Rows that are to be added at run time go through setExtraRoutes
// instead, which leaves this table as it is.
const std::vector<RouteDef>& routeTable() {
    // Built on the first call and then kept until the program ends; C++ makes sure that
    // simultaneous first calls build it once. Because the vector is not touched afterwards, its
    // rows do not move, and the row addresses that matchRoute gives out stay good. Making it
    // growable would break that, since a vector moves its elements when it grows. The braces in
    // buildTable copy the rows out of an initializer list, so RouteDef has to stay copyable.
    static const std::vector<RouteDef> table = buildTable();
    return table;
}

namespace {
// The one place where added rows live, shared by setExtraRoutes, which writes it, and matchRoute,
// which reads it. It returns a reference that can be written through, so that the setter can
// replace the whole vector. No lock guards it: rows must not be set on one thread while another is
// matching a path.
std::vector<RouteDef>& extraRoutes() {
    // Empty until setExtraRoutes is called, in which case matchRoute goes straight on to the
    // built-in table. Being local to the function, it is created on first use and can be filled
    // from another file's start-up code without depending on the order of initialization.
    static std::vector<RouteDef> rows;
    return rows;
}
}  // namespace

// Works out the values for a matched row's page in two layers: the row's fixed arguments first,
// then one entry for each name in its inputs. The parameters are meant to be those matchRoute
// found for this same row, with the query decoded key by key as Location::parse leaves it. The
// row's check is not looked at, so a record that has to satisfy it must have been tested before
// this call.
QVariantMap pageInputs(const RouteDef& route, const QMap<QString, QString>& params,
                       const QMap<QString, QString>& query, const QVariant& record) {
    // Starts from a copy, because the row belongs to the shared table. Qt maps share their data
    // until one is written to, so a row without inputs costs no real copy, and the first insert
    // below separates this map from the row's own. As the inputs are inserted afterwards, an input
    // with the same name as a fixed argument replaces it.
    QVariantMap inputs = route.arguments;
    // Just the names the row asks for are passed on. Opening "/igreja/7/news/detalhes/12" finds
    // churchId "7" and newsId "12", but the row takes "record" alone, so neither id reaches the
    // page as an input. To give a page one of its path parameters, add the parameter's name to
    // takes() in its row.
    for (const QString& name : route.inputs) {
        // This name is tested before the parameters are consulted, so "record" stands for the
        // object handed over by the navigation. A path or query parameter that happened to be
        // called "record" would not be used for it.
        if (name == QLatin1String("record")) {
            // Inserted even when the record is an invalid QVariant, so the key is present either
            // way. A page whose row allows a missing record, such as the ones for "new" entries,
            // has to cope with an empty value and not with a missing key.
            inputs.insert(name, record);
        } else if (name == QLatin1String("query")) {
            // The strings are moved over into a QVariantMap because QML reads that type as a plain
            // JavaScript object, so a page can write query.r to get one value. A query without
            // parameters gives an empty map, not a missing input.
            QVariantMap all;
            for (auto it = query.cbegin(); it != query.cend(); ++it) all.insert(it.key(), it.value());
            // The whole query goes in as one nested value. For "/redirect?r=/home" the page gets
            // "query" holding r = "/home", and no separate input named "r". This also keeps keys
            // chosen by whoever wrote the address from replacing the row's fixed arguments.
            inputs.insert(name, all);
        } else {
            // The path wins over the query, and contains() decides, not whether the value is
            // empty. The built-in rows that take "channelId" have no such placeholder in their
            // pattern, so it comes from the query: ".../playlists/new?channelId=5" gives "5". When
            // neither has the name, value() returns a null QString and the input is still set, so
            // the page sees an empty text. The values are strings in both cases; an id that looks
            // like a number is not converted.
            inputs.insert(name, params.contains(name) ? params.value(name) : query.value(name));
        }
    }
    // For the cloud upload row this holds six entries: the five fixed ones ("type", "typeProfile",
    // "isPrivate", "category" and "maxFiles") and "record". A row with neither inputs nor
    // arguments gives an empty map.
    return inputs;
}

// Replaces the added rows as a whole; a second call does not append to the first, and an empty
// vector removes them. The assignment gives up the old rows, so a RouteMatch that points at one of
// them must not be used after this call. Matches on built-in rows are not affected. The patterns
// are taken as they come, without a test for rows that repeat or hide others.
void setExtraRoutes(std::vector<RouteDef> routes) { extraRoutes() = std::move(routes); }

// Finds the first row that fits a path. The path must already be in canonical form, as
// Location::parse makes it: "/home/" has one segment too many and "/home?x=1" has a segment that
// is not "home", so neither finds the home row. Letters must agree in case as well. The search
// goes through the rows one after another and splits the path anew for each, with no index by
// first segment. The guards are not run here; a match says that a page exists for the path, not
// that it may be shown.
RouteMatch matchRoute(const QString& path) {
    // Added rows come first, so one with the same pattern as a built-in row takes its place. A
    // wide pattern does so for many rows at once: an added "/igreja/:churchId/:page" would also
    // catch "/igreja/7/news" and the other church addresses with three segments.
    for (const RouteDef& route : extraRoutes()) {
        // The condition asks whether there was a match, not whether it found parameters: "/home"
        // gives an empty map and still counts. The row is returned by address, not copied, and
        // this address lasts until the next setExtraRoutes.
        if (auto params = matchPattern(route.pattern, path)) return {&route, std::move(*params)};
    }
    // The order decides wherever a placeholder and a literal could both fit.
    // "/igreja/7/manager/apps/installed" reaches its own row because that stands above
    // ".../manager/apps/:moduleId"; the other way round, the details page would open with moduleId
    // "installed". The same holds for ".../stage/new" above ".../stage/:stageId" and
    // ".../step/new" above ".../step/:stepId". Rows with different numbers of segments cannot hide
    // each other, so their relative order does not matter.
    for (const RouteDef& route : routeTable()) {
        // Points into the table that lives as long as the program, so this address can be kept.
        // The parameters are moved out of the optional, which is not used again.
        if (auto params = matchPattern(route.pattern, path)) return {&route, std::move(*params)};
    }
    // No row fits, and the result names none. Callers must test for that before they use the row,
    // for instance before passing it to pageInputs, which takes a reference and so needs a real
    // one. The row "/church-not-found" is no general fallback; it is matched by its own path like
    // the others.
    return {};
}

}  // namespace velmar::routers
