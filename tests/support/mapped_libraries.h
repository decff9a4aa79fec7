#pragma once

#include <QByteArray>

namespace velmar::test {

// True when a library whose file name contains the text is mapped into this process: for the
// libraries the program loads only when they are first needed.
bool libraryMapped(const QByteArray& fileName);

}  // namespace velmar::test
