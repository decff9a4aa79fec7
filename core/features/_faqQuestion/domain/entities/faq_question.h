#pragma once

#include "core/features/_faqCategory/domain/entities/faq_category.h"

namespace velmar {

// A question of the help centre with its answer (an HTML fragment, shown as untrusted text).
// The service sends the category whole or by its id; by id it holds the id alone.
struct FaqQuestion {
    QString title;
    QString questionContent;  // the question as a sentence (the answer page's title)
    QString answerContent;
    FaqCategory category;
    std::optional<QString> id;
    QString owner;
    QString createdAt;
    QString updatedAt;

    static FaqQuestion fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    static auto fieldList() {
        return record::fieldsOf("FaqQuestion", record::field("title", &FaqQuestion::title),
                                record::field("questionContent", &FaqQuestion::questionContent),
                                record::field("answerContent", &FaqQuestion::answerContent),
                                record::field("category", &FaqQuestion::category), record::field("id", &FaqQuestion::id),
                                record::field("owner", &FaqQuestion::owner),
                                record::field("createdAt", &FaqQuestion::createdAt),
                                record::field("updatedAt", &FaqQuestion::updatedAt));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const FaqQuestion& o) const { return record::equal(*this, o); }
};
inline size_t qHash(const FaqQuestion& r, size_t seed = 0) { return record::hashOf(r, seed); }

}  // namespace velmar

Q_DECLARE_METATYPE(velmar::FaqQuestion)
