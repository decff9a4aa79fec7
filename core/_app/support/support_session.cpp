/*
 * Turns the user store, the church store and the deployment settings into the texts, ids and links
 * that the support pages show. The functions in session read their source on every call and keep
 * no copy, so SupportSession only relays the user store's change signal and QML then reads its
 * properties anew. Both support links leave through openOutside, which hands the address to the
 * link opener channel and does nothing with an empty one.
 */
#include "core/_app/support/support_session.h"

#include "core/shared/configs/deployment_settings.h"
#include "core/shared/stores/church_sm_store.h"
#include "core/shared/stores/user_sm_store.h"
#include "core/shared/utils/external_links.h"
#include "core/shared/utils/valid.h"
#include "embedding/method_channel.h"
#include "plugins/plugin_names.h"

#include <QUrl>
#include <QUrlQuery>

namespace velmar::support {

namespace {
const QString kNull = QStringLiteral("null");
const QString kSupportText = QStringLiteral("Suporte");
}  // namespace

namespace session {

bool signedIn() {
    const auto& user = UserSMStore::instance()->current();
    return user && Valid::text(user->id);
}

QString userIdText() {
    const auto& user = UserSMStore::instance()->current();
    // An empty id is treated like a missing user, so the caller gets "null" and not an empty text.
    return user && !user->id.isEmpty() ? user->id : kNull;
}

QString churchIdText() {
    const auto& church = ChurchSMStore::instance()->current();
    return church && !church->id.isEmpty() ? church->id : kNull;
}

QString firstName() {
    const auto& user = UserSMStore::instance()->current();
    if (!user) return {};
    // indexOf gives -1 when there is no blank and the name is kept whole: "Ana Maria" gives "Ana",
    // "Ana" stays "Ana".
    const qsizetype blank = user->name.indexOf(QLatin1Char(' '));
    return blank < 0 ? user->name : user->name.left(blank);
}

QString searchPrompt() { return QStringLiteral("Como podemos ajudar, ") + firstName() + QLatin1Char('?'); }

QString whatsappLink() { return links::whatsapp(DeploymentSettings::supportWhatsapp(), kSupportText); }

QString chatLink() {
    QUrl url(DeploymentSettings::supportChatUrl());
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != u"http" && scheme != u"https")) return {};
    // Starting from the address's own query keeps its parameters: a setting that ends in ?a=1
    // comes out with ?a=1&text=Suporte.
    QUrlQuery query(url);
    query.addQueryItem(QStringLiteral("text"), kSupportText);
    url.setQuery(query);
    return url.toString(QUrl::FullyEncoded);
}

}  // namespace session

namespace agents {
QString nerio() { return DeploymentSettings::value("VELMAR_AGENT_NERIO"); }
QString lumenAi() { return DeploymentSettings::value("VELMAR_AGENT_LUMEN_AI"); }
QString tobin() { return DeploymentSettings::value("VELMAR_AGENT_TOBIN"); }
QString corvel() { return DeploymentSettings::value("VELMAR_AGENT_CORVEL"); }
}  // namespace agents

namespace detail_support_session {
QVariantMap launchArgs(const QString& url) { return {{QStringLiteral("url"), url}}; }
}  // namespace detail_support_session

void openOutside(presenter::PageController& owner, const QString& url) {
    if (url.isEmpty()) return;
    presenter::PageController::RunOptions options{presenter::ErrorSink::Presentation::Toast, false, {}};
    // The lambda holds its own copy of the url, because openChat and openWhatsapp pass a temporary
    // that dies when their statement ends.
    owner.run(
        [url]() -> QCoro::Task<void> {
            auto call = embedding::channel(QLatin1String(plugins::names::kLinkOpener))
                            ->invokeMethod(QStringLiteral("launch"), detail_support_session::launchArgs(url));
            co_await std::move(call);
        },
        options);
}

SupportSession::SupportSession(QObject* parent) : PageController(parent) {
    connect(UserSMStore::instance(), &UserSMStore::currentChanged, this, &SupportSession::sessionChanged);
}

QString SupportAgents::prefilledQuestion(const QVariant& record) {
    // toString would also turn a number such as 5 into "5", so the stored type is checked first
    // and only a QString passes.
    if (record.metaType() != QMetaType::fromType<QString>()) return {};
    const QString text = record.toString();
    return Valid::text(text) ? text : QString();
}

void SupportSession::openChat() { openOutside(*this, chatLink()); }
void SupportSession::openWhatsapp() { openOutside(*this, whatsappLink()); }

}  // namespace velmar::support

#include "moc_support_session.cpp"
