/*
 * Turns operation entities into display maps and receipt rows, and exposes them to QML through a
 * list controller and a receipt object. The builders are stateless functions; the controller keeps
 * the navigation parameters and the fetched list, the receipt keeps one operation. The parameters
 * must be set before initState, which takes the request's status from them. When the reply arrives
 * the list is stored and operationsChanged makes QML read the rows again. operationAt then hands
 * out the entity behind a row, which the receipt accepts as its operation.
 */
#include "dashboard/features/account/operations.h"

#include "dashboard/features/account/account_support.h"
#include "dashboard/features/account/payable_details.h"
#include "core/features/apis/api.h"
#include "core/features/apis/church_api.h"
#include "core/features/payment/domain/rules/account_rules.h"
#include "core/shared/utils/qz_format.h"
#include "core/shared/utils/valid.h"

#include <cstdlib>
#include <type_traits>

namespace velmar::dashboard {

namespace account {

namespace {
// The currency form of an absent amount.
QString moneyOrAbsent(const std::optional<qint64>& cents) {
    // Zero cents is an amount and goes through money; nullopt alone takes the absent form.
    return cents ? money(*cents) : QzFormat::toRealCurrency(QVariant(), false, true);
}
}  // namespace

QVariantMap operationRow(const OperationPaymentEntity& op, OperationRowKind kind) {
    using velmar::account::OperationWording;
    // This one flag decides the wording, the amount rule, the date pattern and whether methodLine
    // exists, so a further kind would get the statement's form in all four.
    const bool list = kind == OperationRowKind::list;
    const OperationWording wording = list ? OperationWording::made : OperationWording::received;
    // The entity's own fields go in first; a display key inserted below replaces a field of the
    // same name.
    QVariantMap row = json::toVariant(op.toMap()).toMap();
    row.insert(QStringLiteral("title"), velmar::account::operationLabel(op.type, wording));
    row.insert(QStringLiteral("statusLabel"), velmar::account::operationLabel(op.status, wording));
    row.insert(QStringLiteral("icon"), velmar::account::operationIcon(op.type));
    // The sign is that of the amount before the fee, and an absent amount counts as not negative.
    row.insert(QStringLiteral("negative"), op.amount.value_or(0) < 0);
    row.insert(QStringLiteral("amountText"),
               list ? money(velmar::account::netAmount(op.amount, op.fee)) : moneyOrAbsent(op.amount));
    row.insert(QStringLiteral("dateText"), QzFormat::convertDate(op.createdAt, list ? QStringLiteral("dd/MM/yyyy - HH:mm")
                                                                                   : QStringLiteral(" dd/MM/yyyy - HH:mm")));
    if (list) {
        // The movement and its payment method can each be missing, and both cases become nullopt
        // here. The key is still inserted with an empty text, so every list row has it, while
        // statement rows have no such key.
        const std::optional<QString> method = op.movementObject ? op.movementObject->paymentMethod : std::nullopt;
        row.insert(QStringLiteral("methodLine"),
                   method && Valid::text(*method) ? velmar::account::operationMethodLabel(method) : QString());
    }
    return row;
}

QVariantList operationRows(const QList<OperationPaymentEntity>& ops, OperationRowKind kind) {
    QVariantList out;
    out.reserve(ops.size());
    // No operation is skipped, so row i stays the i-th entity and its index can be passed to
    // operationAt.
    for (const OperationPaymentEntity& op : ops) out.append(operationRow(op, kind));
    return out;
}

// Reads the movement where there is one and falls back on the operation for the status. Rows::add
// drops values without usable text, so absent fields are passed on without a check.
QVariantList operationReceiptRows(const OperationPaymentEntity& op) {
    using velmar::account::operationReceiptLabel;
    const std::optional<MovementObject>& m = op.movementObject;
    // A movement field, or none without a movement.
    const auto field = [&m](auto member) {
        using Value = std::decay_t<decltype((*m).*member)>;
        // decltype gives a reference to the field and decay_t strips it, so both branches return a
        // copy of one type. Without a movement an optional field comes out as nullopt.
        return m ? Value((*m).*member) : Value{};
    };
    Rows rows;
    rows.add(QStringLiteral("Tipo de operação"), operationReceiptLabel(op.type));
    const std::optional<QString> movementStatus = field(&MovementObject::status);
    // The movement's status wins; the operation's is used both without a movement and when the
    // movement has no status.
    rows.add(QStringLiteral("Status da operação"),
             operationReceiptLabel(movementStatus ? movementStatus : std::optional<QString>(op.status)));
    const auto addFees = [&] {
        const auto fee = [&rows](const char* label, const std::optional<qint64>& cents) {
            // Fees are held as positive cents and shown as deductions: 350 is formatted as -350.
            // An absent, zero or negative fee adds no row, so the dereference is reached only with
            // a value.
            if (cents.value_or(0) > 0) rows.add(QString::fromUtf8(label), money(-*cents));
        };
        fee("Taxas Velmar", field(&MovementObject::fee));
        fee("Taxas de antecipação", field(&MovementObject::anticipationFee));
        fee("Taxas do Antifraude", field(&MovementObject::fraudCoverageFee));
    };
    // A transfer shows the requested value, the fees, then the total moved; other types show the
    // movement's amount and then the fees. The fees are a lambda so that each branch can place
    // them.
    if (op.type == QLatin1String("transfer")) {
        // The fee is subtracted before the sign is dropped: amount -10000 and fee 250 give -10250,
        // shown as 10250 cents. Absent parts count as zero.
        rows.add(QStringLiteral("Valor solicitado"), money(std::llabs(op.amount.value_or(0) - op.fee.value_or(0))));
        addFees();
        rows.add(QStringLiteral("Total transferido"), moneyOrAbsent(field(&MovementObject::amount)));
    } else {
        rows.add(QStringLiteral("Valor da operação"), moneyOrAbsent(field(&MovementObject::amount)));
        addFees();
    }
    rows.add(QStringLiteral("Descrição"), field(&MovementObject::description));
    rows.add(QStringLiteral("Tipo de movimento"), velmar::account::movementTypeLabel(field(&MovementObject::type)));
    rows.add(QStringLiteral("Data do pagamento"), dateText(field(&MovementObject::accrualAt), QStringLiteral("dd/MM/yyyy - HH:mm")));
    rows.add(QStringLiteral("Data do repasse financeiro"), dateText(field(&MovementObject::paymentDate), QStringLiteral("dd/MM/yyyy")));
    rows.add(QStringLiteral("Método de pagamento"), operationReceiptLabel(field(&MovementObject::paymentMethod)));
    rows.add(QStringLiteral("Identificador da cobrança"), field(&MovementObject::chargeId));
    return rows.list();
}

QVariant operationAt(const std::optional<QList<OperationPaymentEntity>>& ops, int index) {
    // The list is tested before its size is read. The invalid variant stands for a list that has
    // not arrived as well as for an index outside it.
    if (!ops || index < 0 || index >= ops->size()) return {};
    return QVariant::fromValue(ops->at(index));
}

}  // namespace account

void OperationsListPageController::setRecord(const QVariant& value) {
    // The navigation's record, or its map form ({status, amount}) from a page that has no record.
    if (value.metaType() == QMetaType::fromType<OperationsParams>()) m_params = value.value<OperationsParams>();
    else m_params = OperationsParams::fromMap(json::fromVariant(value.toMap()));
    // Emitted on every set, even for equal values. It refreshes the header texts but fetches
    // nothing; that is left to initState.
    emit recordChanged();
}

QString OperationsListPageController::title() const { return velmar::account::balanceStatusExplanation(m_params.status).title; }

QString OperationsListPageController::explanation() const {
    return velmar::account::balanceStatusExplanation(m_params.status).text;
}

QString OperationsListPageController::amountText() const { return account::money(m_params.amount); }

QVariantList OperationsListPageController::operations() const {
    // Rows are rebuilt from the entities on each read. Before the reply this is empty, just as for
    // an empty result, and loaded tells the two apart.
    return m_operations ? account::operationRows(*m_operations, account::OperationRowKind::list) : QVariantList();
}

void OperationsListPageController::initState() {
    // Copied so that the request keeps the status it was started with, whatever setRecord does
    // later.
    const QString status = m_params.status;
    account::runLatest(
        this, 0, [status] { return Api::church().operations(account::churchIdText(), {.status = status}); },
        [this](QList<OperationPaymentEntity> ops) {
            // Stored before the signal, because the getters it triggers read m_operations.
            m_operations = std::move(ops);
            emit operationsChanged();
        });
}

QVariant OperationsListPageController::operationAt(int index) const { return account::operationAt(m_operations, index); }

void ReceiptOfOperationState::setOperation(const QVariant& value) {
    // A variant that cannot be converted gives a default operation, not the previous one.
    m_operation = value.value<OperationPaymentEntity>();
    emit changed();
}

QString ReceiptOfOperationState::dateText() const {
    return QzFormat::convertDate(m_operation.createdAt, QStringLiteral("dd/MM/yyyy - HH:mm"));
}

QString ReceiptOfOperationState::transactionLine() const {
    // Without a movement, or without its id, idLine returns "" and the prefix disappears too.
    return account::idLine(QStringLiteral("ID da transação: "),
                           m_operation.movementObject ? m_operation.movementObject->id : std::nullopt);
}

QString ReceiptOfOperationState::identifierLine() const {
    // The operation's id is a plain number with no absent state, so this line is never empty and
    // needs no idLine.
    return QStringLiteral("Identificador: ") + QString::number(m_operation.id);
}

}  // namespace velmar::dashboard

#include "moc_operations.cpp"
