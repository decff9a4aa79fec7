#pragma once

#include "core/features/donationDetail/domain/entities/donation_detail.h"
#include "core/shared/presenter/state/record_list_page.h"

#include <QDateTime>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace velmar::dashboard {

// "Contribuições": the donations the current church received, 30 a page, as cards or a table,
// in the order the service sends them. Only reads; a row opens its details sheet.
class DonationsMadeListPageController : public presenter::RecordListPage {
    Q_OBJECT
    QML_ELEMENT

public:
    using Clock = std::function<QDateTime()>;

    explicit DonationsMadeListPageController(QObject* parent = nullptr);

    // A row: the record's map plus what the card and the table show ("optionTitle",
    // "statusLabel", "statusGlyph", "failure", "gross", "fee", "net", "typeLabel",
    // "methodLabel", "tableDate", "cardDate", "orderCodeText", "giver").
    static QVariantMap rowOf(const DonationDetail& donation, const QDateTime& now);
    // The clock that decides whether a pending payment is past its deadline (tests fix it).
    void setClock(Clock clock) { m_clock = std::move(clock); }

    // The record a details sheet opens with; an invalid QVariant for a row that is gone.
    Q_INVOKABLE QVariant recordAt(int row) const;

private:
    QCoro::Task<presenter::PageResult> fetchPage(presenter::PageRequest request);

    Clock m_clock = [] { return QDateTime::currentDateTime(); };
};

}  // namespace velmar::dashboard
