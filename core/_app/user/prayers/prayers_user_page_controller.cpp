/*
 * Supplies the prayer-specific parts of a paged member list: the filter chip, the empty texts, the
 * fetch and the conversion of a Prayer to a row. The base class receives them through its
 * constructor. A fetch reads the chosen visibility from the request's filters, asks the API for
 * the page at the request's offset and passes the reply on with the same rowOf that the
 * constructor hands over.
 */
#include "core/_app/user/prayers/prayers_user_page_controller.h"

#include "core/_app/user/member/member_labels.h"
#include "core/features/apis/api.h"
#include "core/features/apis/prayer_api.h"
#include "core/shared/utils/qz_format.h"
#include "core/shared/utils/valid.h"

namespace velmar::member {

using presenter::PageRequest;
using presenter::PageResult;

namespace {
const QString kPrayerVisibilityKey = QStringLiteral("visibility");

QCoro::Task<PageResult> fetchMemberPrayers(PageRequest request) {
    // Three states must stay apart here: an invalid variant means no filter and becomes nullopt,
    // while "Privado" is a valid false. Calling toBool() without the validity test would turn "no
    // filter" into "private".
    const QVariant visibility = request.filters.value(kPrayerVisibilityKey);
    auto call = Api::prayer().listByUser(MemberListPage::userId(), request.offset,
                                         visibility.isValid() ? std::optional<bool>(visibility.toBool()) : std::nullopt);
    const ListResponse<Prayer> page = co_await std::move(call);
    co_return memberPage(page, &PrayersUserPageController::rowOf);
}
}  // namespace

// The empty texts stand in the same order as the chip's choices: all, public, private.
PrayersUserPageController::PrayersUserPageController(QObject* parent)
    : MemberListPage(
          {.moduleSegment = QStringLiteral("prayers"),
           .chips = {{kPrayerVisibilityKey, kPrayerVisibilityKey,
                      {{QStringLiteral("Todos"), {}}, {QStringLiteral("Público"), true}, {QStringLiteral("Privado"), false}}}},
           .emptyTexts = {QStringLiteral("Ainda não há orações cadastradas. Assim que houver, você verá todas aqui."),
                          QStringLiteral("Ainda não há orações públicas. Assim que houver, você verá todas aqui."),
                          QStringLiteral("Ainda não há orações privadas. Assim que houver, você verá todas aqui.")},
           .fetch = fetchMemberPrayers},
          memberRowsOf<Prayer>(&rowOf), parent) {}

// Adds display values under the keys prayed, churchLine, churchLogo and createdText to the
// prayer's row; "prayed" tells whether validatedBy holds text.
QVariant PrayersUserPageController::rowOf(const Prayer& prayer) {
    return memberRow(prayer, {{QStringLiteral("prayed"), Valid::text(prayer.validatedBy.value_or(QString()))},
                              {QStringLiteral("churchLine"), ledValue(QStringLiteral("Feito na "), prayer.church.name)},
                              {QStringLiteral("churchLogo"), Valid::text(prayer.church.logo.value_or(QString()))
                                                                 ? *prayer.church.logo : QString()},
                              {QStringLiteral("createdText"),
                               QzFormat::convertDate(prayer.createdAt, QStringLiteral("dd/MM/yyyy - HH:mm"))}});
}

}  // namespace velmar::member

#include "moc_prayers_user_page_controller.cpp"
