#pragma once

#include "core/shared/presenter/state/page_controller.h"

#include <QString>

namespace velmar::people {

// Opens an address outside the program, without waiting for it; only http and https addresses
// open (a link from the service or a setting never starts anything else). Best effort: a
// desktop that cannot open it shows nothing. False when the address was refused.
bool openWebLink(presenter::PageController* page, const QString& url);

// The system share sheet with a text and its subject; a failure shows as a toast.
void shareText(presenter::PageController* page, const QString& text, const QString& subject);

// The top route is the church's own home ("/igreja/<id>"): the module is shown inside it, and
// its pages draw no back control.
bool atChurchRoot();

// The text on the clipboard, then the toast.
void copyText(const QString& text, const QString& toast);

}  // namespace velmar::people
