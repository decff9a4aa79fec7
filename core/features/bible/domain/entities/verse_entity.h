#pragma once

#include <QString>

namespace velmar {

// One verse of the bible text; its number is its index in the chapter plus 1.
struct VerseEntity {
    QString text;
};

}  // namespace velmar
