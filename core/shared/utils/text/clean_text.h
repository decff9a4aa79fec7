#pragma once

#include <QString>

namespace velmar {

// The plain one-line text of a note or HTML fragment: emoji removed, the HTML body's text,
// line breaks and white-space runs as single spaces, trimmed. Needs a Gui application.
QString cleanText(const QString& text);

}  // namespace velmar
