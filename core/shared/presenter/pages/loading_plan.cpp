/*
 * Builds the loading placeholder's plans as lists of maps, one per line, which the view reads by
 * key. Two small builders keep the keys uniform, and a theme number picks the list.
 */
#include "core/shared/presenter/pages/loading_plan.h"

#include <QRandomGenerator>

namespace velmar::presenter {

namespace {

QVariantMap bar(qreal height, qreal factor, bool square = true) {
    return {{QStringLiteral("kind"), QStringLiteral("bar")}, {QStringLiteral("height"), height},
            {QStringLiteral("widthFactor"), factor}, {QStringLiteral("square"), square}};
}

QVariantMap line(const char* kind, qreal height, qreal first = 1, qreal second = 0, bool rightEdge = false) {
    // Unlike a bar's map, this one carries secondFactor and rightEdge, so a reader must check the
    // kind before using them.
    return {{QStringLiteral("kind"), QLatin1String(kind)}, {QStringLiteral("height"), height},
            {QStringLiteral("widthFactor"), first}, {QStringLiteral("secondFactor"), second},
            {QStringLiteral("square"), false}, {QStringLiteral("rightEdge"), rightEdge}};
}

QVariantList rows(const char* kind, qreal height) {
    QVariantList out;
    for (int i = 0; i < 7; ++i) out.append(line(kind, height));
    return out;
}

}  // namespace

QVariantList LoadingPlan::convertEnums(int theme) {
    switch (theme) {
    case 1:
        // A pair's factors are not always fractions of one: 65 and 35 here, 1 and 1 in theme 4.
        return {bar(30, 0.4), line("circles", 95), bar(55, 1, false), bar(55, 1, false), bar(30, 0.4),
                bar(90, 1, false), line("pair", 90, 65, 35, true)};
    case 2: return rows("tileRow", 80);
    case 3: return rows("dotRow", 30);
    case 4: return {bar(30, 0.4), bar(30, 0.8), line("pair", 90, 1, 1), bar(30, 1), bar(30, 1)};
    case 5: return {bar(30, 0.4), bar(30, 0.8)};
    case 6: return {bar(15, 0.4), bar(15, 0.8)};
    default: return {};
    }
}

// The draw is below 1, so the result runs from 0.5 up to but not including 1; a draw of 0.25 gives
// 0.625.
qreal LoadingPlan::randomOpacity() const { return 0.5 + QRandomGenerator::global()->generateDouble() * 0.5; }

}  // namespace velmar::presenter

#include "moc_loading_plan.cpp"
