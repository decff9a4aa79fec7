/*
 * Gives the open church's two links their share messages and hands them to the share sheet, the
 * clipboard or the browser. The getters keep no copy of the church: each one asks the church store
 * again, so a single churchChanged signal is enough to refresh every property. That signal is
 * raised by either of two stores, the one holding the church and the one holding the dashboard
 * sections. Sharing and copying both pick their link through linkOf and do nothing when it is
 * empty.
 */
#include "dashboard/features/church/admin/share_church_app_page_controller.h"

#include "core/features/module/presenter/module_actions.h"
#include "core/shared/presenter/share_text.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/stores/church_sm_store.h"
#include "core/shared/stores/settings_sm_store.h"
#include "dashboard/features/church/home/church_home_rules.h"

#include <QClipboard>
#include <QGuiApplication>

namespace velmar::church {

namespace detail_share_church {

const QString kInvitationLine = QStringLiteral("Baixe o app agora e comece a viver essa conexão:");

// The lead must bring its own trailing space, since nothing is put between it and the name. With
// the name "Esperança" the app message opens "*Experimente o App da Esperança como eu!* 🙌", then
// come a blank line, the invitation line and the link on a line of its own.
QString shareBody(const QString& lead, const QString& churchName, const QString& link) {
    return QStringLiteral("*") + lead + churchName + QStringLiteral(" como eu!* 🙌\n\n") + kInvitationLine +
           QLatin1Char('\n') + link;
}

const std::optional<Church>& openChurch() { return ChurchSMStore::instance()->current(); }

}  // namespace detail_share_church

QString churchPublicLink(const Church& church) { return church.linkUrl.value_or(QString()).trimmed(); }

// The empty case is tested first because appending to it would give a bare "/register", which the
// emptiness checks in share and copy would take for a real link.
QString memberFormLink(const Church& church) {
    const QString link = churchPublicLink(church);
    return link.isEmpty() ? QString() : link + QStringLiteral("/register");
}

ShareMessage churchShareMessage(const QString& churchName, const QString& link) {
    return {QStringLiteral("Conheça o app da ") + churchName,
            detail_share_church::shareBody(QStringLiteral("Experimente o App da "), churchName, link)};
}

ShareMessage memberFormShareMessage(const QString& churchName, const QString& link) {
    return {QStringLiteral("Faça parte da ") + churchName,
            detail_share_church::shareBody(QStringLiteral("Preencha a ficha de membresia da "), churchName, link)};
}

ShareChurchAppPageController::ShareChurchAppPageController(QObject* parent) : PageController(parent) {
    // Passing this as the context ends both connections when the page is destroyed, although the
    // stores live on.
    connect(ChurchSMStore::instance(), &ChurchSMStore::currentChanged, this,
            &ShareChurchAppPageController::churchChanged);
    // canMakeVisible reads the dashboard sections and not the church, so without this connection
    // it would stay stale after the sections arrive.
    connect(SettingsSMStore::instance(), &SettingsSMStore::sectionsDashboardChanged, this,
            &ShareChurchAppPageController::churchChanged);
}

QString ShareChurchAppPageController::name() const {
    const auto& church = detail_share_church::openChurch();
    return church ? church->name : QString();
}

QString ShareChurchAppPageController::logo() const {
    const auto& church = detail_share_church::openChurch();
    const QString logo = church ? church->logo.value_or(QString()) : QString();
    // No church, no logo and a short address all end here as the same empty text: 6 characters are
    // dropped, 7 are kept.
    return logo.size() < 7 ? QString() : logo;
}

bool ShareChurchAppPageController::churchVisible() const {
    const auto& church = detail_share_church::openChurch();
    return church && church->visibility;
}

QString ShareChurchAppPageController::churchLink() const {
    const auto& church = detail_share_church::openChurch();
    return church ? churchPublicLink(*church) : QString();
}

QString ShareChurchAppPageController::memberFormLinkText() const {
    const auto& church = detail_share_church::openChurch();
    return church ? memberFormLink(*church) : QString();
}

// The answer comes from searching the text of the dashboard sections for the edit feature's
// fragment.
bool ShareChurchAppPageController::canMakeVisible() const {
    return church_home::featureAvailable(SettingsSMStore::instance()->sectionsDashboard(),
                                         QString::fromLatin1(church_home::kEditChurchFeature));
}

QString ShareChurchAppPageController::editLocation() const {
    return church_home::churchPath(QStringLiteral("/igreja/:churchId/profile/edit"));
}

// Any value other than MemberFormLink falls through to the church link.
QString ShareChurchAppPageController::linkOf(Link which) const {
    return which == MemberFormLink ? memberFormLinkText() : churchLink();
}

void ShareChurchAppPageController::share(Link which) {
    const QString link = linkOf(which);
    if (link.isEmpty()) return;
    // The message is composed before the request starts and captured by value, so the task does
    // not read the store again and sends the link that was tested above.
    const ShareMessage message =
        which == MemberFormLink ? memberFormShareMessage(name(), link) : churchShareMessage(name(), link);
    run([message] { return presenter::shareText(message.text, message.subject); },
        RunOptions{.presentation = Presentation::Silent, .setsBusy = false});
}

void ShareChurchAppPageController::copy(Link which) {
    const QString link = linkOf(which);
    if (link.isEmpty()) return;
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(link);
    presenter::UiFeedback::instance()->showToast(QStringLiteral("Link copiado"));
}

void ShareChurchAppPageController::openChurch() {
    const QString link = churchLink();
    run([link]() -> QCoro::Task<void> {
        // Only http and https leave the program; the outcome is not reported.
        auto opening = modules::openLink(link);
        // The task is a named local, so it stays in the coroutine's frame until the await is over.
        co_await std::move(opening);
    }, RunOptions{.presentation = Presentation::Silent, .setsBusy = false});
}

}  // namespace velmar::church

#include "moc_share_church_app_page_controller.cpp"
