/*
 * Backs the details sheet of a roadmap item. Whatever form the item arrives in, setItem turns it
 * into one RoadmapEntity, and the row, the description format and the date text are all derived
 * from that entity on each read. One changed signal therefore refreshes them together.
 */
#include "dashboard/features/roadmap/roadmap_details_page_controller.h"

#include "core/shared/domain/failure.h"
#include "core/shared/utils/qz_format.h"
#include "core/shared/utils/text_conversion.h"
#include "dashboard/features/roadmap/roadmap_home_page_controller.h"

namespace velmar::roadmap {

void RoadmapDetailsPageController::setItem(const QVariant& item) {
    // The exact type test matters because canConvert alone would also accept types that merely
    // convert.
    if (item.canConvert<RoadmapEntity>() && item.metaType() == QMetaType::fromType<RoadmapEntity>()) {
        m_item = item.value<RoadmapEntity>();
    } else {
        try {
            m_item = RoadmapEntity::fromMap(json::fromVariant(item));
        } catch (const Failure&) {
            // A map the entity refuses leaves an empty item rather than the previous one.
            m_item = RoadmapEntity{};
        }
    }
    emit changed();
}

QVariantMap RoadmapDetailsPageController::row() const { return roadmapRow(m_item); }

QString RoadmapDetailsPageController::formatOf(const QString& description) {
    switch (classifyText(description)) {
    case TextType::pure: return QStringLiteral("plain");
    case TextType::html: return QStringLiteral("html");
    case TextType::markdown:
    // Mixed text goes to the markdown view, since markdown allows inline HTML.
    case TextType::htmlAndMarkdown: return QStringLiteral("markdown");
    }
    return QStringLiteral("plain");
}

QString RoadmapDetailsPageController::updatedText() const {
    return QzFormat::convertDate(m_item.updatedAt, QStringLiteral("dd/MM/yyyy"));
}

}  // namespace velmar::roadmap

#include "moc_roadmap_details_page_controller.cpp"
