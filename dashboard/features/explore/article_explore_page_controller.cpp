/*
 * Holds one article and converts its content each time setRecord is called, keeping the result so
 * that reading the body does no conversion.
 */
#include "dashboard/features/explore/article_explore_page_controller.h"

#include "dashboard/features/explore/api_to_contentful_converter.h"
#include "core/shared/utils/qz_format.h"

namespace velmar::explore {

ArticleExplorePageController::ArticleExplorePageController(QObject* parent) : QObject(parent) {
    registerConvertedDocumentAliases();
}

void ArticleExplorePageController::setRecord(const QVariant& record) {
    m_item = record.value<ExploreEntity>();
    const std::optional<Json> body = convertedBodyOfText(m_item.content);
    // The document and the failure text come from the same result and change before the signal, so
    // readers never see both filled.
    m_document = body ? json::toVariant(*body).toMap() : QVariantMap();
    m_bodyFailure = body ? QString() : QString::fromUtf8(kBodyFailure);
    emit changed();
}

QString ArticleExplorePageController::dateText() const {
    return QzFormat::convertDate(m_item.createdAt.value_or(QString()), QStringLiteral("dd/MM/yyyy"));
}

}  // namespace velmar::explore

#include "moc_article_explore_page_controller.cpp"
