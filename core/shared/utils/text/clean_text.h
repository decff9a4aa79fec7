#pragma once

#include <QString>

namespace velmar {

// The plain one-line text of a note or HTML fragment: emoji removed, the HTML body's text,
// line breaks and white-space runs as single spaces, trimmed. Needs a Gui application.
QString cleanText(const QString& text);

// A service text that carries markup ("<b>Histórias</b> de fé") as the words it shows, emoji
// kept; a text without markup comes back unchanged. Needs a Gui application.
QString markupToText(const QString& text);

}  // namespace velmar
