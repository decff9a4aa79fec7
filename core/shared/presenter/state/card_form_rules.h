#pragma once

#include "core/features/apis/wallet_api.h"

#include <QString>

#include <array>

namespace velmar::presenter {

// What the new-card forms (the church's and the member's) check and send, in one place.
namespace card_form {

// The checked fields, in the order of their error texts.
enum Field { Name, Document, Number, Validity, Cvv, FieldCount };
using Errors = std::array<QString, FieldCount>;

// The holder and the card as the fields show them (masks included).
struct Typed {
    QString holderName;
    QString holderDocument;
    QString number;
    QString validity;  // "MM/YYYY"
    QString cvv;
};

// One error text per field, "" where the field passes. The validity must be typed in full
// (seven characters): a two-digit year is refused although the month test alone would pass it.
Errors check(const Typed& typed);
bool passes(const Errors& errors);

// The registration's values: the number without blanks, the document's digits, the validity
// split into month and four-digit year, the nickname as typed under metadata.
WalletApi::InsertValues insertValues(const Typed& typed, const QString& nickname);

// The holder box's bold line: "<name> (<document masked for display>)".
QString holderLine(const QString& name, const QString& document);

}  // namespace card_form

}  // namespace velmar::presenter
