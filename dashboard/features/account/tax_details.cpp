/*
 * Works out each text and flag of a church's payment-account page from the store's current church
 * at the moment QML reads it, so no copy can go stale. The store's currentChanged is passed on as
 * changed, the one signal behind all the properties, which therefore refresh together. kycStatus
 * and kycReason decide which status counts, and the icon, tone, badge, description and info
 * getters go through them. The two actions push a route or hand a link to a plugin channel.
 */
#include "dashboard/features/account/tax_details.h"

#include "dashboard/features/account/account_support.h"
#include "dashboard/features/account/withdrawals.h"
#include "core/features/payment/domain/rules/recipient_status_labels.h"
#include "core/shared/configs/deployment_settings.h"
#include "core/shared/stores/church_sm_store.h"
#include "core/shared/utils/qz_format.h"
#include "core/shared/utils/valid.h"
#include "embedding/method_channel.h"
#include "plugins/plugin_names.h"

#include <QUrl>
#include <QUrlQuery>

namespace velmar::dashboard {

namespace {
// Getters fetch this reference anew on each call and do not keep it, since the current church can
// change or be unset.
const std::optional<Church>& taxDetailsChurch() { return ChurchSMStore::instance()->current(); }
}  // namespace

TaxDetailsPageState::TaxDetailsPageState(QObject* parent) : PageController(parent) {
    connect(ChurchSMStore::instance(), &ChurchSMStore::currentChanged, this, &TaxDetailsPageState::changed);
}

bool TaxDetailsPageState::registered() const { return account::hasRecipient(taxDetailsChurch()); }

bool TaxDetailsPageState::showsSituation() const {
    const auto& church = taxDetailsChurch();
    // Only the check's own details can hide the box: with no church, no details or any other
    // status it shows. The church's status is not consulted here, unlike in kycStatus.
    return !(church && church->kycDetails && church->kycDetails->status == QLatin1String("approved"));
}

bool TaxDetailsPageState::refused() const {
    const auto& church = taxDetailsChurch();
    // Reads the church's own status, not the check's. An unset status compares unequal, so it is
    // not a refusal.
    return church && church->status == QStringLiteral("refused");
}

QString TaxDetailsPageState::documentLabel() const {
    const auto& church = taxDetailsChurch();
    return QStringLiteral("Documento da Igreja (") + (church ? church->documentType.toUpper() : QString()) +
           QLatin1Char(')');
}

QString TaxDetailsPageState::documentText() const {
    const auto& church = taxDetailsChurch();
    return church ? QzFormat::document(church->documentNumber) : QString();
}

QString TaxDetailsPageState::accountStatus() const {
    const auto& church = taxDetailsChurch();
    return payment::translateRecipientStatus(church ? church->status.value_or(QString()) : QString());
}

QString TaxDetailsPageState::kycStatus() const {
    const auto& church = taxDetailsChurch();
    if (!church) return {};
    // Details win whenever they exist, even if their status is empty; without them the church's
    // status is used, or "" when that is unset too.
    return church->kycDetails ? church->kycDetails->status : church->status.value_or(QString());
}

QString TaxDetailsPageState::kycReason() const {
    const auto& church = taxDetailsChurch();
    if (!church) return {};
    // Without details the status itself is handed on as the reason, so the description and info
    // texts get the same word twice.
    return church->kycDetails ? church->kycDetails->statusReason : church->status.value_or(QString());
}

QString TaxDetailsPageState::kycIcon() const { return payment::getKYCStatusIcon(kycStatus()); }
// The page receives the enum as a bare number, so reordering its values would change the tones
// shown.
int TaxDetailsPageState::kycTone() const { return int(payment::getKYCStatusColor(kycStatus())); }
QString TaxDetailsPageState::badgeLabel() const { return payment::kycBadgeLabel(kycStatus()); }
QString TaxDetailsPageState::kycDescription() const { return payment::getKYCStatusDescription(kycStatus(), kycReason()); }
bool TaxDetailsPageState::showsInfo() const { return payment::shouldShowKYCInfo(kycStatus()); }
QString TaxDetailsPageState::infoText() const { return payment::getKYCInfoText(kycStatus(), kycReason()); }

QVariantList TaxDetailsPageState::bankRows() const {
    const auto& church = taxDetailsChurch();
    return account::bankAccountRows(church ? church->defaultBankAccount : std::nullopt, account::AccountLine::taxDetails);
}

QString TaxDetailsPageState::transferEnabledText() const {
    const auto& church = taxDetailsChurch();
    // Missing church or missing settings read as disabled.
    const bool on = church && church->transferSettings && church->transferSettings->transferEnabled;
    return on ? QStringLiteral("Habilitado") : QStringLiteral("Desabilitado");
}

QString TaxDetailsPageState::transferIntervalText() const {
    const auto& church = taxDetailsChurch();
    return payment::translateTransferStatus(church && church->transferSettings ? church->transferSettings->transferInterval
                                                                               : QString());
}

// An unknown target does nothing. The first two routes lie under the current church, while support
// has a fixed path of its own.
void TaxDetailsPageState::open(const QString& target) {
    if (target == QLatin1String("validate")) {
        account::pushFrom(this, account::churchLocation(QStringLiteral("financial/validate")));
    } else if (target == QLatin1String("register")) {
        account::pushFrom(this, account::churchLocation(QStringLiteral("financial/tax-details/register/onboarding")));
    } else if (target == QLatin1String("support")) {
        account::pushFrom(this, QStringLiteral("/suporte/home"));
    }
}

QString TaxDetailsPageState::supportChatLink(const QString& text) {
    QUrl url(DeploymentSettings::supportChatUrl());
    if (!Valid::isValidUrl(url.toString())) return {};
    QUrlQuery query(url);
    // A text already in the configured address is replaced, not doubled; its other parameters
    // stay.
    query.removeAllQueryItems(QStringLiteral("text"));
    // Fully encoded, so the message cannot add parameters of its own.
    query.addQueryItem(QStringLiteral("text"), QString::fromLatin1(QUrl::toPercentEncoding(text)));
    // QUrlQuery works on a copy, so the address changes only here. A text of "a&b" ends up as
    // text=a%26b.
    url.setQuery(query);
    return url.toString(QUrl::FullyEncoded);
}

void TaxDetailsPageState::contactSupport() {
    const QString url = supportChatLink(QStringLiteral("Suporte sobre conta recusada"));
    // Without a usable address the tap has no effect.
    if (url.isEmpty()) return;
    RunOptions options;
    // Opening the link does not mark the page as busy.
    options.setsBusy = false;
    run(
        [url]() -> QCoro::Task<void> {
            // Captures live in the lambda, not in the coroutine's frame, so url is read before the
            // first suspension; code added after the co_await could use it only if the lambda is
            // still alive.
            auto call = embedding::channel(QLatin1String(plugins::names::kLinkOpener))
                            ->invokeMethod(QStringLiteral("launch"), QVariantMap{{"url", url}});
            co_await std::move(call);
        },
        options);
}

}  // namespace velmar::dashboard

#include "moc_tax_details.cpp"
