#pragma once

#include "core/features/payment/domain/entities/operation_payment_entity.h"
#include "core/features/payment/domain/entities/operations_params.h"
#include "core/shared/presenter/state/page_controller.h"

#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velmar::dashboard {

namespace account {
// How an operation row reads: in the statement and the day page (its amount, "Pagamento
// recebido"), or in the operations list (amount minus fee, "Pagamento realizado", the method).
enum class OperationRowKind { statement, list };
// The record's map plus "title", "amountText", "dateText", "statusLabel", "icon", "negative"
// and, in the list, "methodLine" ("" for none).
QVariantMap operationRow(const OperationPaymentEntity& op, OperationRowKind kind);
QVariantList operationRows(const QList<OperationPaymentEntity>& ops, OperationRowKind kind);
// The receipt's rows of an operation.
QVariantList operationReceiptRows(const OperationPaymentEntity& op);
// The operation at a row of a loaded list, for its receipt; invalid for no such row.
QVariant operationAt(const std::optional<QList<OperationPaymentEntity>>& ops, int index);
}  // namespace account

// The operations of one balance status, under its title, the amount the home showed for it and
// its explanation. Fetched once; a failure closes the page after its dialog.
class OperationsListPageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // The OperationsParams (status and amount) the home passed with the navigation.
    Q_PROPERTY(QVariant record READ record WRITE setRecord NOTIFY recordChanged REQUIRED)
    Q_PROPERTY(QString title READ title NOTIFY recordChanged)
    Q_PROPERTY(QString explanation READ explanation NOTIFY recordChanged)
    Q_PROPERTY(QString amountText READ amountText NOTIFY recordChanged)
    // The list arrived (an empty one too).
    Q_PROPERTY(bool loaded READ loaded NOTIFY operationsChanged)
    Q_PROPERTY(QVariantList operations READ operations NOTIFY operationsChanged)

public:
    explicit OperationsListPageController(QObject* parent = nullptr) : PageController(parent) {}

    QVariant record() const { return QVariant::fromValue(m_params); }
    void setRecord(const QVariant& value);
    QString title() const;
    QString explanation() const;
    QString amountText() const;
    bool loaded() const { return m_operations.has_value(); }
    QVariantList operations() const;

    Q_INVOKABLE void initState();
    Q_INVOKABLE QVariant operationAt(int index) const;

signals:
    void recordChanged();
    void operationsChanged();

private:
    OperationsParams m_params;
    std::optional<QList<OperationPaymentEntity>> m_operations;
};

// The receipt of one balance operation; the page and the shared image draw the same rows.
class ReceiptOfOperationState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant operation READ operation WRITE setOperation NOTIFY changed REQUIRED)
    Q_PROPERTY(QString dateText READ dateText NOTIFY changed)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    // "ID da transação: …" ("" without a movement id) and "Identificador: …".
    Q_PROPERTY(QString transactionLine READ transactionLine NOTIFY changed)
    Q_PROPERTY(QString identifierLine READ identifierLine NOTIFY changed)

public:
    explicit ReceiptOfOperationState(QObject* parent = nullptr) : QObject(parent) {}

    QVariant operation() const { return QVariant::fromValue(m_operation); }
    void setOperation(const QVariant& value);
    QString dateText() const;
    QVariantList rows() const { return account::operationReceiptRows(m_operation); }
    QString transactionLine() const;
    QString identifierLine() const;

signals:
    void changed();

private:
    OperationPaymentEntity m_operation;
};

}  // namespace velmar::dashboard
