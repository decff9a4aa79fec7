#include "dashboard/settings/routers/route_table.h"

#include <QCoreApplication>
#include <QTextStream>

// Prints every route in the router's order as "pattern<TAB>page<TAB>file"; with --todo only
// the routes that still open the placeholder page.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const bool todo = app.arguments().contains(QStringLiteral("--todo"));
    QTextStream out(stdout);
    for (const auto& route : velmar::routers::routeTable()) {
        if (todo && !route.isPlaceholder()) continue;
        out << route.pattern << '\t' << route.page << '\t' << route.url << '\n';
    }
    return 0;
}
