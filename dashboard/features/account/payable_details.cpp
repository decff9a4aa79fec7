/*
 * Builds label and value rows for a receivable and the charge behind it, in a details layout and a
 * receipt layout, and feeds them to two QML types. Both layouts collect into Rows, which leaves
 * out values without usable text, so optional fields are passed straight in. The details
 * controller needs its payable first; initState then fetches the charge, and until it arrives the
 * rows, payer and footer lines are empty. The receipt fetches nothing and is given both entities.
 * Each type has a single changed signal for its properties, so one update makes QML read them all
 * again.
 */
#include "dashboard/features/account/payable_details.h"

#include "dashboard/features/account/account_support.h"
#include "core/features/apis/api.h"
#include "core/features/apis/payment_api.h"
#include "core/features/payment/domain/rules/account_rules.h"
#include "core/shared/utils/valid.h"

namespace velmar::dashboard {

namespace account {

void Rows::add(const QString& label, const std::optional<QString>& value) {
    // The optional is tested before it is read. A dropped row moves the later ones up, so a row's
    // position does not tell which field it shows.
    if (!value || !Valid::text(*value)) return;
    m_rows.append(QVariantMap{{QStringLiteral("label"), label}, {QStringLiteral("value"), *value}});
}

namespace {
const QString kPayableDay = QStringLiteral("dd/MM/yyyy");
const QString kDayTime = QStringLiteral("dd/MM/yyyy - HH:mm");

// Absent stays nullopt, which removes the row, while a stored 0 becomes the text "0".
std::optional<QString> numberText(const std::optional<qint64>& v) {
    return v ? std::optional<QString>(QString::number(*v)) : std::nullopt;
}
// Both callers test for more than one installment first, so the text starts at "Crédito em 2
// vezes" and the fallback of 1 is not reached from them.
QString installmentsText(const TransactionPaymentEntity& t) {
    return QStringLiteral("Crédito em ") + QString::number(t.installments.value_or(1)) + QStringLiteral(" vezes");
}
// Due date, else expiry.
QString dueText(const TransactionPaymentEntity& t) { return dateText(t.dueAt ? t.dueAt : t.expiresAt, kDayTime); }
void addChargeTail(Rows& rows, const TransactionPaymentEntity& t) {
    rows.add(QStringLiteral("Tipo"), t.type);
    rows.add(QStringLiteral("Banco emissor"), t.bank);
}
}  // namespace

// The label comes from the caller because the details and the receipt translate the same payment
// type with different label functions.
void addRefundRows(Rows& rows, const PayablePaymentEntity& p, const QString& operationLabel) {
    // An absent payment type compares unequal to the text, so it returns here as well.
    if (p.paymentType != QStringLiteral("refund")) return;
    rows.add(QStringLiteral("Tipo de operação"), operationLabel);
    rows.add(QStringLiteral("Modelo de origem"), p.originatorModel);
    rows.add(QStringLiteral("ID da origem"), p.originatorModelId);
    rows.add(QStringLiteral("Data do pagamento original"), dateText(p.originalPaymentDate, kDayTime));
}

QVariantList payableDetailRows(const PayablePaymentEntity& p, const ChargeEntity& charge) {
    const TransactionPaymentEntity& t = charge.lastTransaction;
    Rows rows;
    rows.add(QStringLiteral("Método de pagamento"), velmar::account::payableDetailsLabel(p.paymentMethod));
    rows.add(QStringLiteral("Valor da transação"), money(charge.amount));
    // Without an amount of its own the receivable has no discount to show.
    if (p.amount)
        if (const auto discount = velmar::account::discountOf(charge.amount, *p.amount))
            rows.add(QStringLiteral("Desconto Velmar (") + discount->percentText + QStringLiteral("%)"),
                     money(discount->cents));
    // Absent fees become 0 here once, so they get no row below and leave the sum unchanged.
    const qint64 fee = p.fee.value_or(0), anticipation = p.anticipationFee.value_or(0),
                 fraud = p.fraudCoverageFee.value_or(0);
    if (fee > 0) rows.add(QStringLiteral("Taxas adicionais"), money(fee));
    if (anticipation > 0) rows.add(QStringLiteral("Taxa de antecipação"), money(anticipation));
    if (fraud > 0) rows.add(QStringLiteral("Taxa de antifraude"), money(fraud));
    // The fees come off the receivable's own amount, not the charge's: 9700 with fee 100,
    // anticipation 50 and no fraud fee gives 9550 cents. An absent amount counts as 0.
    rows.add(QStringLiteral("Valor a receber"), money(p.amount.value_or(0) - fee - anticipation - fraud));
    // An absent installment counts as 1 and fails the test, which keeps the dereference valid.
    // This is the receivable's own field; the condition row below reads the transaction's
    // installments, so either row can appear alone.
    if (p.installment.value_or(1) > 1) rows.add(QStringLiteral("Número de parcelas"), QString::number(*p.installment));
    rows.add(QStringLiteral("Data de recebimento"), dateText(p.paymentDate, kPayableDay));
    if (t.installments.value_or(1) > 1) rows.add(QStringLiteral("Condição"), installmentsText(t));
    rows.add(QStringLiteral("Código do pagamento"), numberText(p.payableId));
    addRefundRows(rows, p, velmar::account::payableDetailsLabel(p.paymentType));
    addChargeTail(rows, t);
    rows.add(QStringLiteral("Data de vencimento"), dueText(t));
    rows.add(QStringLiteral("Código de barras"), t.line);
    return rows.list();
}

// Unlike payableDetailRows, this neither lists nor subtracts the receivable's fees: an amount of
// 9700 with 150 in fees reads 9700 here and 9550 there.
QVariantList paymentReceiptRows(const PayablePaymentEntity& p, const ChargeEntity& charge) {
    const TransactionPaymentEntity& t = charge.lastTransaction;
    Rows rows;
    rows.add(QStringLiteral("Status do pagamento"), velmar::account::paymentReceiptLabel(p.status));
    rows.add(QStringLiteral("Valor da transação"), money(charge.amount));
    // Without an amount of its own the receivable has no discount: the charge is passed on whole.
    if (p.amount) rows.add(QStringLiteral("Desconto Velmar"), money(charge.amount - *p.amount));
    // Together with the discount row this adds up to the charge: 10000 charged with an amount of
    // 9700 shows 300 and 9700.
    rows.add(QStringLiteral("Valor final repassado"), money(p.amount.value_or(charge.amount)));
    rows.add(QStringLiteral("Moeda"), charge.currency);
    rows.add(QStringLiteral("Método de pagamento"), velmar::account::paymentReceiptLabel(p.paymentMethod));
    if (t.installments.value_or(1) > 1) rows.add(QStringLiteral("Condição"), installmentsText(t));
    rows.add(QStringLiteral("Código do pagamento"), numberText(p.payableId));
    addChargeTail(rows, t);
    rows.add(QStringLiteral("Data de recebimento"), dateText(p.paymentDate, kPayableDay));
    rows.add(QStringLiteral("Data de vencimento"), dueText(t));
    rows.add(QStringLiteral("Código de barras"), t.line);
    addRefundRows(rows, p, velmar::account::paymentReceiptLabel(p.paymentType));
    return rows.list();
}

QVariantMap statusCardMap(const PayablePaymentEntity& p) {
    const auto card = velmar::account::statusCardOf(p);
    // The empty map tells QML that there is no card for this receivable.
    if (!card) return {};
    QVariantMap out{{QStringLiteral("title"), card->title},
                    {QStringLiteral("message"), card->message},
                    {QStringLiteral("error"), card->error}};
    // For other types, or without an origin id, the refundId key is missing from the map, not
    // present with an empty text.
    if (p.paymentType == QStringLiteral("refund") && p.originatorModelId)
        out.insert(QStringLiteral("refundId"), QStringLiteral("ID do reembolso: ") + *p.originatorModelId);
    return out;
}

QVariantList payerRowsOf(const TransactionPaymentEntity& t) {
    QVariantList out;
    // Which rows exist is decided by payerRows; they get the same shape as those of Rows but do
    // not pass through its text filter.
    for (const auto& row : velmar::account::payerRows(t))
        out.append(QVariantMap{{QStringLiteral("label"), row.label}, {QStringLiteral("value"), row.value}});
    return out;
}

QString idLine(const QString& prefix, const std::optional<QString>& id) {
    if (!id || !Valid::text(*id)) return {};
    // Only the identifier is put in capitals: "Identificador: " with "ab12" gives "Identificador:
    // AB12".
    return prefix + id->toUpper();
}

}  // namespace account

void PayableDetailsPageController::setPayable(const QVariant& value) {
    // Only stores the payable. The charge id is read from it in initState, so this has to come
    // first.
    m_payable = value.value<PayablePaymentEntity>();
    emit changed();
}

void PayableDetailsPageController::initState() {
    // An absent charge id does not stop the request; the text "null" is sent in its place and the
    // outcome is left to the call.
    const QString chargeId = m_payable.chargeId.value_or(QStringLiteral("null"));
    RunOptions options;
    // The sheet closes, not the page under it.
    options.dialog.owner = this;
    options.dialog.onClosed = [this] { emit closeRequested(); };
    options.lane = 0;
    run(
        [this, chargeId](presenter::RequestGuard guard) -> QCoro::Task<void> {
            auto call = Api::payment().getChargeById(chargeId, account::churchIdText());
            // The coroutine is suspended here, so QML can read the properties meanwhile; loaded
            // stays as it was until the charge is stored.
            const ChargeEntity charge = co_await guard(std::move(call));
            m_charge = charge;
            // Comes after the store, since loaded, the rows and the footer lines all look at
            // m_charge.
            emit changed();
        },
        options);
}

QString PayableDetailsPageController::statusLabel() const { return velmar::account::payableDetailsLabel(m_payable.status); }

// The amount before fees, so it can differ from the "Valor a receber" row, which subtracts them.
QString PayableDetailsPageController::amountText() const { return account::money(m_payable.amount.value_or(0)); }

QString PayableDetailsPageController::approvedLine() const {
    // An absent status differs from both names and gives "" too.
    if (m_payable.status != QStringLiteral("waiting_funds") && m_payable.status != QStringLiteral("prepaid")) return {};
    return QStringLiteral("Pagamento aprovado. Data prevista para o repasse do pagamento: ") +
           account::dateText(m_payable.paymentDate, QStringLiteral("dd/MM/yyyy"));
}

QString PayableDetailsPageController::accrualText() const {
    return account::dateText(m_payable.accrualDate, QStringLiteral("dd/MM/yyyy - HH:mm"));
}

QVariantList PayableDetailsPageController::rows() const {
    return m_charge ? account::payableDetailRows(m_payable, *m_charge) : QVariantList();
}

QVariantList PayableDetailsPageController::payerRows() const {
    return m_charge ? account::payerRowsOf(m_charge->lastTransaction) : QVariantList();
}

QString PayableDetailsPageController::transactionLine() const {
    if (!m_charge) return {};
    const auto& t = m_charge->lastTransaction;
    // The end-to-end id is preferred and the transaction's own id is the fallback. The choice
    // looks at presence alone; idLine judges the text afterwards.
    return account::idLine(QStringLiteral("ID da transação: "), t.endToEndId ? t.endToEndId : t.id);
}

QString PayableDetailsPageController::identifierLine() const {
    return m_charge ? account::idLine(QStringLiteral("Identificador: "), m_charge->code) : QString();
}

// The charge and the payable come through separate setters, in either order. After the first one
// the rows are computed with the other still at its default, and the second signal refreshes them.
void PaymentReceiptState::setCharge(const QVariant& value) {
    m_charge = value.value<ChargeEntity>();
    emit changed();
}

void PaymentReceiptState::setPayable(const QVariant& value) {
    m_payable = value.value<PayablePaymentEntity>();
    emit changed();
}

QString PaymentReceiptState::dateText() const {
    return account::dateText(m_payable.accrualDate, QStringLiteral("dd/MM/yyyy - HH:mm"));
}

QString PaymentReceiptState::transactionLine() const {
    const auto& t = m_charge.lastTransaction;
    // The fallbacks differ from the details sheet: document number, then gateway id. The
    // transaction's own id is not among them because identifierLine shows it, where the sheet
    // shows the charge's code.
    const auto id = t.endToEndId ? t.endToEndId : t.documentNumber ? t.documentNumber : t.gatewayId;
    return account::idLine(QStringLiteral("ID da transação: "), id);
}

QString PaymentReceiptState::identifierLine() const {
    return account::idLine(QStringLiteral("Identificador: "), m_charge.lastTransaction.id);
}

}  // namespace velmar::dashboard

#include "moc_payable_details.cpp"
