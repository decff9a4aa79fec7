/*
 * Lists and removes a church's saved cards, and checks and stores a new one. The list page keeps
 * the last answer in an optional, where no value means not loaded yet, and builds its tiles from
 * it on each read. Removal goes to the service first and touches the local list only after
 * success. The new-card page relies on its base class for field checks and values, adds the church
 * id and announces the stored card through saved.
 */
#include "dashboard/features/account/church_cards.h"

#include "dashboard/features/account/account_support.h"
#include "core/features/apis/api.h"
#include "core/features/apis/wallet_api.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/stores/church_sm_store.h"

namespace velmar::dashboard {

namespace account {

QString cardStatusLabel(const QString& status) {
    if (status == QLatin1String("active")) return QStringLiteral("Ativo");
    if (status == QLatin1String("deleted")) return QStringLiteral("Deletado");
    if (status == QLatin1String("expired")) return QStringLiteral("Expirado");
    // A status without a label here is shown unchanged rather than hidden.
    return status;
}

// The id travels with the tile so that removeCard can check that a tapped position still holds the
// same card.
QVariantMap cardTile(const CreditCardEntity& card) {
    return {{QStringLiteral("id"), card.id},
            {QStringLiteral("title"), QStringLiteral("•••• ") + card.lastFourDigits + QStringLiteral(" (") + card.brand +
                                          QLatin1Char(')')},
            {QStringLiteral("subtitle"), cardStatusLabel(card.status)}};
}

}  // namespace account

MyCreditCardChurchPageController::MyCreditCardChurchPageController(QObject* parent) : PageController(parent) {
    // The intro names the current church, so a change in the store must refresh it even when the
    // cards stay the same.
    connect(ChurchSMStore::instance(), &ChurchSMStore::currentChanged, this,
            &MyCreditCardChurchPageController::introTextChanged);
}

QVariantList MyCreditCardChurchPageController::cards() const {
    QVariantList out;
    // Empty both before the first answer and for a church without cards; loaded tells the two
    // apart.
    if (!m_cards) return out;
    for (const CreditCardEntity& card : *m_cards) out.append(account::cardTile(card));
    return out;
}

QString MyCreditCardChurchPageController::introText() const {
    const auto& church = ChurchSMStore::instance()->current();
    return QStringLiteral("Visualize e gerencie todos os cartões de créditos vinculados à ") +
           (church ? church->name : QString()) +
           QStringLiteral(". Os cartões são tokenizados e mantidos em segurança.");
}

void MyCreditCardChurchPageController::callApi() {
    RunOptions options;
    // Only a first load that fails leaves the page; a reload keeps the list it shows.
    if (!m_cards) options.dialog = account::closingDialog(this);
    // Loads share this lane, so when callApi runs again before an answer arrives, the newer
    // request is the one that counts.
    options.lane = 0;
    run(
        [this](presenter::RequestGuard guard) -> QCoro::Task<void> {
            auto call = Api::wallet().listByChurch(account::churchIdText());
            // Assigned only when the request succeeds; a failure leaves m_cards as it was, and so
            // also keeps loaded unchanged.
            m_cards = co_await guard(std::move(call));
            emit cardsChanged();
        },
        options);
}

void MyCreditCardChurchPageController::removeCard(int index, const QString& id) {
    // Both index and id must agree. If a reload put another card at the tapped position, the ids
    // differ and nothing is deleted.
    if (!m_cards || index < 0 || index >= m_cards->size() || m_cards->at(index).id != id) return;
    RunOptions options;
    options.overlay = true;
    options.dialog.owner = this;
    run(
        [this, id](presenter::RequestGuard guard) -> QCoro::Task<void> {
            // A "no" of the service is thrown as a failure.
            auto call = Api::wallet().deleteCard(id, account::churchIdText());
            // The local removal below depends on this wait returning normally; a thrown failure
            // skips it and the card stays in the list.
            co_await guard(std::move(call));
            if (!m_cards) co_return;
            // The list may have been reloaded meanwhile: remove the card by its id.
            const auto gone = std::remove_if(m_cards->begin(), m_cards->end(),
                                             [&id](const CreditCardEntity& c) { return c.id == id; });
            m_cards->erase(gone, m_cards->end());
            emit cardsChanged();
        },
        options);
}

QString NewCreditCardChurchPageController::holderBoxError() const {
    // With the holder fields visible the box shows nothing. Otherwise one message appears at a
    // time, the name error before the document error.
    if (!holderIsUser()) return {};
    return !nameError().isEmpty() ? nameError() : documentError();
}

void NewCreditCardChurchPageController::save(const QString& number, const QString& validity, const QString& cvv,
                                             const QString& nickname) {
    // Stops a second tap from storing the same card twice while the first request is running.
    if (busy()) return;
    if (!validateFields(number, validity, cvv)) {
        showCheckDialog();
        return;
    }
    WalletApi::InsertValues values = insertValues(number, validity, cvv, nickname);
    // Set on the values before they are moved into the task; nothing may read them from here after
    // that move.
    values.churchId = account::churchIdText();
    RunOptions options;
    options.overlay = true;
    options.dialog.owner = this;
    run(
        [this, values = std::move(values)](presenter::RequestGuard guard) mutable -> QCoro::Task<void> {
            auto call = Api::wallet().insert(std::move(values));
            // Awaited directly instead of through guard, so that the code continues to the toast
            // even if the page has closed.
            const CreditCardEntity card = co_await std::move(call);
            // The card is stored: the toast stands even when the page closed meanwhile.
            presenter::UiFeedback::instance()->showToast(QStringLiteral("Cartão adicionado com sucesso."));
            // Ends the task here when the page is no longer current. It must come before the emit,
            // which uses this.
            guard.endUnlessCurrent();
            emit saved(QVariant::fromValue(card));
        },
        options);
}

}  // namespace velmar::dashboard

#include "moc_church_cards.cpp"
