#pragma once

#include <QString>

namespace velmar::support {

// The assistant's text without the service's citation markers ("【4:0†source】"); what is shown,
// copied and spoken.
QString cleanContent(const QString& text);
// The text without its markdown marks, for speech: code blocks go, emphasis, code, links and
// images keep their text, heading, quote, list and rule marks go.
QString removeMarkdown(const QString& text);

}  // namespace velmar::support
