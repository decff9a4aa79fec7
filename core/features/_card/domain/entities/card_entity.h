/*
 * Holds a flip card as a plain value made of two sides plus its deck, colour and bookkeeping
 * fields. The sides are members, not pointers, so copying a card copies everything and no side can
 * be null. Each of the three types offers the same set of operations: reading and writing JSON, a
 * field list, a text form, equality and a hash. The last two allow cards to be compared and used
 * as keys in Qt's hash containers.
 */
#pragma once

#include "core/shared/domain/record_support.h"
#include "core/shared/utils/json_readers.h"

#include <QMetaType>
#include <QString>
#include <QStringList>

#include <optional>

namespace velmar {

// The front of a training card: what the card poses.
struct CardFrontEntity {
    // Each text of the front is optional, so a front read from an empty object is valid and has
    // nothing set.
    std::optional<QString> title;
    std::optional<QString> story;
    // Unset when the key is missing, so test the optional before walking through the entries.
    std::optional<QStringList> checklist;
    std::optional<QString> question;  // the heading when `title` is absent
    std::optional<QString> description;
    std::optional<QString> phraseInspiration;

    static CardFrontEntity fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    // Names each member once for code that walks over a record. A new member also needs a line in
    // fromMap() and toMap(), since nothing ties the three lists together.
    static auto fieldList() {
        return record::fieldsOf("CardFrontEntity", record::field("title", &CardFrontEntity::title),
                                record::field("story", &CardFrontEntity::story),
                                record::field("checklist", &CardFrontEntity::checklist),
                                record::field("question", &CardFrontEntity::question),
                                record::field("description", &CardFrontEntity::description),
                                record::field("phraseInspiration", &CardFrontEntity::phraseInspiration));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const CardFrontEntity& o) const { return record::equal(*this, o); }
};
// Inline because it is defined in a header that several sources may include. It has to agree with
// operator==, as equal values must hash alike.
inline size_t qHash(const CardFrontEntity& r, size_t seed = 0) { return record::hashOf(r, seed); }

// The back of a training card: the answer and practical advice.
struct CardBackEntity {
    std::optional<QString> moral;
    std::optional<QString> interpretation;
    std::optional<QString> application;
    std::optional<QString> objective;
    std::optional<QString> answerBrief;
    std::optional<QStringList> tips;
    QString examplePractical;  // "" when absent, unlike the other texts
    std::optional<QString> expectedResult;
    std::optional<QString> whyUse;
    std::optional<QString> conclusion;

    static CardBackEntity fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    // The members appear in declaration order, and the names match the JSON keys used in toMap().
    static auto fieldList() {
        return record::fieldsOf("CardBackEntity", record::field("moral", &CardBackEntity::moral),
                                record::field("interpretation", &CardBackEntity::interpretation),
                                record::field("application", &CardBackEntity::application),
                                record::field("objective", &CardBackEntity::objective),
                                record::field("answerBrief", &CardBackEntity::answerBrief),
                                record::field("tips", &CardBackEntity::tips),
                                record::field("examplePractical", &CardBackEntity::examplePractical),
                                record::field("expectedResult", &CardBackEntity::expectedResult),
                                record::field("whyUse", &CardBackEntity::whyUse),
                                record::field("conclusion", &CardBackEntity::conclusion));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const CardBackEntity& o) const { return record::equal(*this, o); }
};
inline size_t qHash(const CardBackEntity& r, size_t seed = 0) { return record::hashOf(r, seed); }

// One flip card of a training deck; `cardType` names its deck.
struct CardEntity {
    // Read as a plain text: a card sent without a type is still accepted and gets "" here.
    QString cardType;
    // A card built in code starts with both sides empty; only fromMap() insists that they were
    // supplied.
    CardFrontEntity front;
    CardBackEntity back;
    QString color;  // hex text; "" draws the fallback colour
    std::optional<QString> illustration;
    // Optional, so a card without an id can be read; do not assume one when using it as a key.
    std::optional<QString> id;
    std::optional<QString> owner;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;

    static CardEntity fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    // The two sides are listed as whole members, not flattened into their texts.
    static auto fieldList() {
        return record::fieldsOf("CardEntity", record::field("cardType", &CardEntity::cardType),
                                record::field("front", &CardEntity::front), record::field("back", &CardEntity::back),
                                record::field("color", &CardEntity::color),
                                record::field("illustration", &CardEntity::illustration),
                                record::field("id", &CardEntity::id), record::field("owner", &CardEntity::owner),
                                record::field("createdAt", &CardEntity::createdAt),
                                record::field("updatedAt", &CardEntity::updatedAt));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const CardEntity& o) const { return record::equal(*this, o); }
};
// Lives in the same namespace as the type so that QHash and QSet find it through
// argument-dependent lookup.
inline size_t qHash(const CardEntity& r, size_t seed = 0) { return record::hashOf(r, seed); }

}  // namespace velmar

// Lets a card travel inside a QVariant. The macro has to stand outside the namespace, with the
// qualified name, and after the full definition of the type.
Q_DECLARE_METATYPE(velmar::CardEntity)
