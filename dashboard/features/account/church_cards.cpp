#include "church_cards.h"

#include "account_support.h"
#include "core/features/apis/api.h"
#include "core/features/apis/wallet_api.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/stores/church_sm_store.h"
#include "core/shared/stores/user_sm_store.h"
#include "core/shared/utils/mask_cpf_cnpj.h"
#include "core/shared/utils/masks.h"
#include "core/shared/utils/qz_format.h"
#include "core/shared/utils/valid.h"

namespace velmar::dashboard {

namespace account {

QString cardStatusLabel(const QString& status) {
    if (status == QLatin1String("active")) return QStringLiteral("Ativo");
    if (status == QLatin1String("deleted")) return QStringLiteral("Deletado");
    if (status == QLatin1String("expired")) return QStringLiteral("Expirado");
    return status;
}

QVariantMap cardTile(const CreditCardEntity& card) {
    return {{QStringLiteral("id"), card.id},
            {QStringLiteral("title"), QStringLiteral("•••• ") + card.lastFourDigits + QStringLiteral(" (") + card.brand +
                                          QLatin1Char(')')},
            {QStringLiteral("subtitle"), cardStatusLabel(card.status)}};
}

}  // namespace account

MyCreditCardChurchPageController::MyCreditCardChurchPageController(QObject* parent) : PageController(parent) {
    connect(ChurchSMStore::instance(), &ChurchSMStore::currentChanged, this,
            &MyCreditCardChurchPageController::introTextChanged);
}

QVariantList MyCreditCardChurchPageController::cards() const {
    QVariantList out;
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
    const presenter::RequestGuard guard = beginRequest();
    const QPointer<MyCreditCardChurchPageController> self(this);
    run(
        [self, guard]() -> QCoro::Task<void> {
            auto call = Api::wallet().listByChurch(account::churchIdText());
            QList<CreditCardEntity> cards = co_await std::move(call);
            if (!self || !guard.current()) co_return;
            self->m_cards = std::move(cards);
            emit self->cardsChanged();
        },
        options);
}

void MyCreditCardChurchPageController::removeCard(int index, const QString& id) {
    if (!m_cards || index < 0 || index >= m_cards->size() || m_cards->at(index).id != id) return;
    RunOptions options;
    options.overlay = true;
    options.dialog.owner = this;
    const QPointer<MyCreditCardChurchPageController> self(this);
    run(
        [self, id]() -> QCoro::Task<void> {
            auto call = Api::wallet().deleteCard(id, account::churchIdText());
            co_await std::move(call);  // a "no" of the service is thrown as a failure
            if (!self || !self->m_cards) co_return;
            // The list may have been reloaded meanwhile: remove the card by its id.
            const auto gone = std::remove_if(self->m_cards->begin(), self->m_cards->end(),
                                             [&id](const CreditCardEntity& c) { return c.id == id; });
            self->m_cards->erase(gone, self->m_cards->end());
            emit self->cardsChanged();
        },
        options);
}

void NewCreditCardChurchPageController::initState() {
    const auto& user = UserSMStore::instance()->current();
    m_holderIsUser = true;
    m_holderName = user ? user->name : QString();
    m_holderDocument = user && user->documentNumber ? QzFormat::document(*user->documentNumber) : QString();
    emit holderChanged();
}

void NewCreditCardChurchPageController::setHolderName(const QString& name) {
    if (name == m_holderName) return;
    m_holderName = name;
    emit holderChanged();
}

void NewCreditCardChurchPageController::setHolderDocument(const QString& document) {
    if (document == m_holderDocument) return;
    m_holderDocument = document;
    emit holderChanged();
}

QString NewCreditCardChurchPageController::holderText() const {
    return m_holderName + QStringLiteral(" (") + maskCpfCnpj(masks::digitsOf(m_holderDocument)) + QLatin1Char(')');
}

QString NewCreditCardChurchPageController::holderBoxError() const {
    if (!m_holderIsUser) return {};
    return !m_errors[Name].isEmpty() ? m_errors[Name] : m_errors[Document];
}

void NewCreditCardChurchPageController::editHolder() {
    if (!m_holderIsUser) return;
    m_holderIsUser = false;
    m_holderName.clear();
    m_holderDocument.clear();
    emit holderChanged();
    emit errorsChanged();
}

void NewCreditCardChurchPageController::clearError(int field) {
    if (field < Name || field > Cvv || m_errors[field].isEmpty()) return;
    m_errors[field].clear();
    emit errorsChanged();
}

bool NewCreditCardChurchPageController::validateFields(const QString& number, const QString& validity, const QString& cvv) {
    const auto check = [](bool ok, const char* message) { return ok ? QString() : QString::fromUtf8(message); };
    m_errors[Name] = check(Valid::name(m_holderName), "Nome do titular inválido");
    m_errors[Document] = check(Valid::cpf(m_holderDocument) || Valid::cnpj(m_holderDocument), "Número do documento inválido");
    m_errors[Number] = check(Valid::cardNumber(number), "Número do cartão inválido");
    m_errors[Validity] = check(validity.size() == 7 && Valid::cardValidity(validity), "Data de validade inválida");
    m_errors[Cvv] = check(Valid::cardCvv(cvv), "CVV inválido");
    emit errorsChanged();
    for (const QString& e : m_errors)
        if (!e.isEmpty()) return false;
    return true;
}

void NewCreditCardChurchPageController::save(const QString& number, const QString& validity, const QString& cvv,
                                             const QString& nickname) {
    if (busy()) return;
    if (!validateFields(number, validity, cvv)) {
        presenter::ErrorSink::DialogOptions check;
        check.title = QStringLiteral("Verifique todas as informações");
        check.owner = this;
        presenter::ErrorSink::instance()->showError(QStringLiteral("Preencha todos os campos obrigatórios."), check);
        return;
    }
    WalletApi::InsertValues values;
    values.number = QString(number).remove(QLatin1Char(' '));
    values.holderName = m_holderName;
    values.holderDocument = masks::digitsOf(m_holderDocument);
    values.expMonth = validity.left(2);
    values.expYear = validity.mid(3, 4);
    values.cvv = cvv;
    values.metadata = Json{{"nickname", json::write(nickname)}};
    values.churchId = account::churchIdText();
    RunOptions options;
    options.overlay = true;
    options.dialog.owner = this;
    const QPointer<NewCreditCardChurchPageController> self(this);
    run(
        [self, values = std::move(values)]() mutable -> QCoro::Task<void> {
            auto call = Api::wallet().insert(std::move(values));
            const CreditCardEntity card = co_await std::move(call);
            presenter::UiFeedback::instance()->showToast(QStringLiteral("Cartão adicionado com sucesso."));
            if (self) emit self->saved(QVariant::fromValue(card));
        },
        options);
}

}  // namespace velmar::dashboard

#include "moc_church_cards.cpp"
