#pragma once

#include "core/shared/presenter/state/error_sink.h"

#include <QString>

#include <optional>

namespace velmar::dashboard {

// Where a page that leaves after its failure dialog was opened: on its own route (the router's
// top entry shows that page) or inside another page (a module's menu, a tab of the church home).
// It leaves only from its own route; inside another page, leaving would close the page that
// holds it, so the user stays where they are.
class OwnRoute {
public:
    // Read when the page is made: the top entry, when it shows a page of type `pageType`.
    explicit OwnRoute(const QString& pageType);

    // The page's own route is on top now.
    bool onTop() const;
    // `dialog` for `owner`, closing the page once it is closed while its own route is on top.
    presenter::ErrorDialogOptions leavingDialog(QObject* owner, presenter::ErrorDialogOptions dialog = {}) const;

private:
    std::optional<int> m_key;
};

}  // namespace velmar::dashboard
