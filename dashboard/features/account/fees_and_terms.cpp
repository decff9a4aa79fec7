/*
 * Shows the church's fees and lets it pick a new card fee. The store holds the saved fees and the
 * page holds the choice in m_fee with its limits, copied from the store by initState. The slider
 * values are derived from those three members, and the confirmation appears while choice and
 * stored fee differ. Saving sends only the card fee, and store changes refresh the rows and the
 * confirmation without touching the choice.
 */
#include "dashboard/features/account/fees_and_terms.h"

#include "dashboard/features/account/account_support.h"
#include "core/features/payment/domain/rules/withdrawal_rules.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/stores/church_sm_store.h"
#include "core/shared/stores/church_update.h"
#include "core/shared/utils/decimal_text.h"
#include "core/shared/utils/qz_format.h"

#include <algorithm>
#include <cmath>

namespace velmar::dashboard {

namespace account {

FeeSlider feeSlider(double chosen, double minimum, double maximum) {
    FeeSlider s;
    s.from = int(std::ceil(minimum));
    // Keeps to at or above from, which std::clamp on the next line requires of its bounds.
    s.to = std::max(s.from, int(std::ceil(maximum)));
    // With limits 7 and 16, a chosen 10 gives from 7, to 16, value 10 and steps 9; a chosen 20 is
    // held at 16.
    s.value = std::clamp(int(std::ceil(chosen)), s.from, s.to);
    s.steps = std::max(0, int(std::trunc(maximum - minimum)));
    return s;
}

QString percentText(const std::optional<double>& fee) {
    if (!fee) return QStringLiteral("–%");
    // As the service sends it: whole numbers without a decimal part.
    const QString text = *fee == std::floor(*fee) ? QString::number(qint64(*fee)) : shortestDecimal(*fee);
    return text + QLatin1Char('%');
}

}  // namespace account

namespace {
const std::optional<Church>& feesChurch() { return ChurchSMStore::instance()->current(); }
// No value stands for both cases, no current church and a church without a card fee.
std::optional<double> storedCardFee() {
    const auto& church = feesChurch();
    return church ? church->creditCardFee : std::nullopt;
}
}  // namespace

FeesAndTermsPageController::FeesAndTermsPageController(QObject* parent) : PageController(parent) {
    connect(ChurchSMStore::instance(), &ChurchSMStore::currentChanged, this, [this] {
        // Two signals, because the stored fee feeds the rows and is also one side of the
        // confirmation's comparison.
        emit storeChanged();
        emit confirmationChanged();
    });
}

void FeesAndTermsPageController::initState() {
    const auto& church = feesChurch();
    // Each value falls back on its own, so a church with only a minimum of 8 gets limits 8 and 16.
    // A fractional stored fee such as 12.5 is kept as it is, so it equals the stored one and no
    // confirmation shows at the start.
    m_fee = church && church->creditCardFee ? *church->creditCardFee : 10;
    m_min = church && church->minCreditCardFee ? *church->minCreditCardFee : 7;
    m_max = church && church->maxCreditCardFee ? *church->maxCreditCardFee : 16;
    emit feeChanged();
    emit confirmationChanged();
}

QString FeesAndTermsPageController::sliderLabel() const {
    return QStringLiteral("  ") + QString::number(qint64(std::trunc(m_fee))) + QStringLiteral("%  ");
}

QString FeesAndTermsPageController::storedFeeText() const { return account::percentText(storedCardFee()); }

QString FeesAndTermsPageController::pixFeeText() const {
    const auto& church = feesChurch();
    return account::percentText(church ? church->pixFee : std::nullopt);
}

namespace {
QString feesMoney(const std::optional<qint64>& cents) {
    // Without cents an invalid QVariant is handed over, which leaves the text for a missing fee to
    // toRealCurrency.
    return QzFormat::toRealCurrency(cents ? QVariant(*cents) : QVariant(), false, true);
}
}  // namespace

QString FeesAndTermsPageController::boletoFeeText() const {
    const auto& church = feesChurch();
    // This fee is read with json::centsOf, the withdrawal fee with wallet::convertToCents; a
    // change to one reading does not reach the other.
    return feesMoney(church && church->boletoFee ? json::centsOf(Json(*church->boletoFee)) : std::nullopt);
}

QString FeesAndTermsPageController::withdrawalFeeText() const {
    const auto& church = feesChurch();
    // The same reading as the withdrawal review: a decimal fee is reais.
    return feesMoney(church && church->withdrawalFee ? wallet::convertToCents(*church->withdrawalFee) : std::nullopt);
}

bool FeesAndTermsPageController::showsConfirmation() const {
    const std::optional<double> stored = storedCardFee();
    // Exact comparison of doubles works here because m_fee is either an untouched copy of the
    // stored fee or a truncated whole number. With no stored fee the confirmation shows for
    // whatever is chosen.
    return !stored || *stored != m_fee;
}

QString FeesAndTermsPageController::confirmationText() const {
    const QString stored = account::percentText(storedCardFee());
    // A stored 10 and a chosen 12 read "Deseja alterar a taxa de 10% para 12%?"; without a stored
    // fee the first part is "–%".
    return QStringLiteral("Deseja alterar a taxa de ") + stored + QStringLiteral(" para ") +
           account::percentText(m_fee) + QStringLiteral("?");
}

void FeesAndTermsPageController::togglePanel() {
    m_panelOpen = !m_panelOpen;
    emit panelOpenChanged();
}

void FeesAndTermsPageController::choose(double value) {
    const double whole = std::trunc(value);
    // Compared after truncation, so moving from 11.2 to 11.8 stays at 11 and sends no signals.
    if (whole == m_fee) return;
    m_fee = whole;
    emit feeChanged();
    emit confirmationChanged();
}

void FeesAndTermsPageController::save() {
    const auto& church = feesChurch();
    if (!church) return;
    RunOptions options;
    options.overlay = true;
    options.dialog = account::closingDialog(this);
    // Id and fee are copied so the request sends what was chosen at the tap, and the task needs
    // neither the page nor the store's church while it runs.
    const QString id = church->id;
    const double fee = m_fee;
    run(
        [id, fee]() -> QCoro::Task<void> {
            auto call = church_update::updateChurch(id, {.creditCardFee = fee});
            co_await std::move(call);
            // Must come before showToast, or the success toast would be cleared along with the
            // older feedback.
            presenter::UiFeedback::instance()->removeAll();
            presenter::UiFeedback::instance()->showToast(QStringLiteral("Atualizado com sucesso."));
        },
        options);
}

}  // namespace velmar::dashboard

#include "moc_fees_and_terms.cpp"
