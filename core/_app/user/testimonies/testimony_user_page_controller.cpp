/*
 * Lists a member's testimonies page by page, with a chip that narrows them by visibility. The
 * constructor hands MemberListPage its module segment, the chips, the empty texts and
 * fetchMemberTestimonies. The chosen chip's value reaches the fetch in the request's filters, and
 * the fetched testimonies become row maps through rowOf.
 */
#include "core/_app/user/testimonies/testimony_user_page_controller.h"

#include "core/_app/user/member/member_labels.h"
#include "core/features/apis/api.h"
#include "core/features/apis/testimony_api.h"
#include "core/features/testimony/domain/entities/testimony_category.h"
#include "core/shared/utils/qz_format.h"

namespace velmar::member {

using presenter::PageRequest;
using presenter::PageResult;

namespace {
// The chip stores its choice under this key and the fetch reads it back, so both must use the same
// one.
const QString kTestimonyVisibilityKey = QStringLiteral("visibility");

QCoro::Task<PageResult> fetchMemberTestimonies(PageRequest request) {
    const QVariant visibility = request.filters.value(kTestimonyVisibilityKey);
    auto call = Api::testimony().listByUser(MemberListPage::userId(), request.offset,
                                            visibility.isValid() ? std::optional<bool>(visibility.toBool()) : std::nullopt);
    const ListResponse<Testimony> page = co_await std::move(call);
    co_return memberPage(page, &TestimonyUserPageController::rowOf);
}
}  // namespace

// The three empty texts stand in the order of the chip's options: all, public, private. Reorder
// both together.
TestimonyUserPageController::TestimonyUserPageController(QObject* parent)
    : MemberListPage(
          {.moduleSegment = QStringLiteral("testimonials"),
           .chips = {{kTestimonyVisibilityKey, kTestimonyVisibilityKey,
                      {{QStringLiteral("Todos"), {}}, {QStringLiteral("Público"), true}, {QStringLiteral("Privado"), false}}}},
           .emptyTexts = {QStringLiteral("Ainda não há testemunhos cadastrados. Assim que houver, você verá todas aqui."),
                          QStringLiteral("Ainda não há testemunhos públicos. Assim que houver, você verá todas aqui."),
                          QStringLiteral("Ainda não há testemunhos privados. Assim que houver, você verá todas aqui.")},
           .fetch = fetchMemberTestimonies},
          memberRowsOf<Testimony>(&rowOf), parent) {}

// Adds to the testimony's own map the texts derived from it: category label, church line and
// creation time.
QVariant TestimonyUserPageController::rowOf(const Testimony& testimony) {
    return memberRow(testimony, {{QStringLiteral("categoryLabel"), testimonyCategoryLabel(testimony.category)},
                                 {QStringLiteral("churchLine"), ledValue(QStringLiteral("Feito na "), testimony.church.name)},
                                 {QStringLiteral("createdText"),
                                  QzFormat::convertDate(testimony.createdAt, QStringLiteral("dd/MM/yyyy - HH:mm"))}});
}

}  // namespace velmar::member

#include "moc_testimony_user_page_controller.cpp"
