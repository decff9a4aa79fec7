/*
 * Turns the record handed to the page into the map it displays; a record of another type clears
 * the details instead of leaving old ones.
 */
#include "dashboard/features/finance/audit_details_page_state.h"

#include "dashboard/features/finance/audit_rules.h"

namespace velmar::finance {

void AuditDetailsPageState::setRecord(const QVariant& record) {
    m_record = record;
    m_details = record.metaType() == QMetaType::fromType<TransactionFinanceEntity>()
                    ? auditDetailsOf(record.value<TransactionFinanceEntity>())
                    : QVariantMap();
    emit detailsChanged();
}

}  // namespace velmar::finance

#include "moc_audit_details_page_state.cpp"
