#pragma once

#include <QObject>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace velmar::finance {

// The audit details of the transaction handed over with the navigation; no request.
class AuditDetailsPageState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The TransactionFinanceEntity the route carries.
    Q_PROPERTY(QVariant record READ record WRITE setRecord NOTIFY detailsChanged REQUIRED)
    // auditDetailsOf the record; empty while it holds none.
    Q_PROPERTY(QVariantMap details READ details NOTIFY detailsChanged)

public:
    using QObject::QObject;

    QVariant record() const { return m_record; }
    void setRecord(const QVariant& record);
    QVariantMap details() const { return m_details; }

signals:
    void detailsChanged();

private:
    QVariant m_record;
    QVariantMap m_details;
};

}  // namespace velmar::finance
