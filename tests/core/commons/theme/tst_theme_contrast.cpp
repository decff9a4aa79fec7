/*
 * Checks that the theme's colours can be read on each other. Each seed offered by the settings
 * controller is tried in both brightnesses; pairs of roles and the boxes of the colour tokens are
 * measured with contrast() and held against a minimum ratio. The two main tests share their rows
 * and collect all failures before reporting, and the last test checks the measure itself on known
 * cases.
 */
#include "core/_app/settings/settings_page_controller.h"
#include "core/commons/theme/colors.h"
#include "core/commons/theme/theme.h"
#include "tests/support/test_support.h"

#include <cmath>

using namespace velmar;

namespace {

// Relative luminance as WCAG uses it: 0 for black, 1 for white. Alpha is ignored, so a translucent
// colour is measured as if it were opaque.
double luminance(const QColor& c) {
    // Undoes the sRGB transfer curve, which is a straight line near black and a power curve above
    // it. The weights below apply to linear light only, so this step must come first.
    auto lin = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    // Putting the lighter one on top makes the order of the arguments irrelevant. The 0.05 keeps
    // the divisor above zero for black: black and white give 1.05 / 0.05 = 21.
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// Looks a role up by name and stops the program on an unknown one, so a misspelt entry in the
// tables cannot slip by as some default colour.
QColor role(const ThemeScheme& s, const char* name) {
#define VELMAR_ROLE_CASE(r) if (qstrcmp(name, #r) == 0) return s.r;
    VELMAR_THEME_ROLES(VELMAR_ROLE_CASE)
#undef VELMAR_ROLE_CASE
    qFatal("no role %s", name);
}

// Shared by uses() and the title check in tokensReadOnTheirBoxes, so a surface added here widens
// both.
const char* const kSurfaces[] = {"surface", "surfaceDim", "surfaceBright", "surfaceContainerLowest",
                                 "surfaceContainerLow", "surfaceContainer", "surfaceContainerHigh",
                                 "surfaceContainerHighest"};

// What is drawn on what: text roles need 4.5:1, large text and icons 3:1.
struct Use {
    // The role drawn on top; role() must know it.
    const char* ink;
    // Each ground is measured separately against the ink.
    QList<const char*> grounds;
    double minimum;
};

// One entry can stand for many pairs: "onSurface" with the eight surfaces gives eight
// measurements.
QList<Use> uses() {
    const QList<const char*> surfaces(std::begin(kSurfaces), std::end(kSurfaces));
    return {
        {"onSurface", surfaces, 4.5},
        {"onSurfaceVariant", surfaces + QList<const char*>{"surfaceVariant"}, 4.5},
        {"primary", surfaces, 4.5},
        {"error", surfaces, 4.5},
        {"success", surfaces, 4.5},
        {"warning", surfaces, 4.5},
        {"onPrimary", {"primary"}, 4.5},
        {"onPrimaryContainer", {"primaryContainer"}, 4.5},
        {"onSecondary", {"secondary"}, 4.5},
        {"onSecondaryContainer", {"secondaryContainer"}, 4.5},
        {"onTertiary", {"tertiary"}, 4.5},
        {"onTertiaryContainer", {"tertiaryContainer"}, 4.5},
        {"onError", {"error"}, 4.5},
        {"onErrorContainer", {"errorContainer"}, 4.5},
        {"onSuccess", {"success"}, 4.5},
        {"onSuccessContainer", {"successContainer"}, 4.5},
        {"onWarning", {"warning"}, 4.5},
        {"onWarningContainer", {"warningContainer"}, 4.5},
        {"onAlertColorContainer", {"alertColorContainer"}, 4.5},
        {"onGreenColorContainer", {"greenColorContainer"}, 4.5},
        {"onAlertColor", {"alertColor"}, 4.5},
        {"onGreenColor", {"greenColor"}, 4.5},
        {"inverseOnSurface", {"inverseSurface"}, 4.5},
        {"inversePrimary", {"inverseSurface"}, 3.0},
        {"outline", surfaces, 3.0},
    };
}

}  // namespace

class TstThemeContrast : public QObject {
    Q_OBJECT
private slots:
    // The seeds are taken from the controller's list, so a colour added there is tested without a
    // change here. Each seed gives two rows.
    void rolesReadOnTheirGrounds_data() {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<bool>("dark");
        for (quint32 seed : app::SettingsPageController::colorValues())
            for (bool dark : {false, true})
                QTest::addRow("%08X %s", seed, dark ? "dark" : "light") << seed << dark;
    }
    void rolesReadOnTheirGrounds() {
        QFETCH(quint32, seed);
        QFETCH(bool, dark);
        const ThemeScheme s = Theme::schemeFor(QColor::fromRgba(seed), dark);
        // Gathered and reported together, so one run shows each failing pair of the row and not
        // just the first.
        QStringList failures;
        for (const Use& use : uses())
            for (const char* ground : use.grounds) {
                const double ratio = contrast(role(s, use.ink), role(s, ground));
                // The unrounded ratio is compared; the two decimals are for the message only, so
                // 4.497 fails although it prints as 4.50.
                if (ratio < use.minimum)
                    failures << QStringLiteral("%1 on %2: %3").arg(use.ink, ground).arg(ratio, 0, 'f', 2);
            }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u"; ")));
    }

    // The boxes of the colour tokens: content on the box, and the green and amber titles that
    // cards draw under their box, on the page.
    void tokensReadOnTheirBoxes_data() { rolesReadOnTheirGrounds_data(); }
    // Goes through ColorsAdapter, so it checks the pairs that tokens really produce, which need
    // not be pairs listed in uses().
    void tokensReadOnTheirBoxes() {
        QFETCH(quint32, seed);
        QFETCH(bool, dark);
        const ThemeScheme s = Theme::schemeFor(QColor::fromRgba(seed), dark);
        QStringList failures;
        for (const char* token : {"background", "surface", "primary", "secondary", "tertiary", "primaryContainer",
                                  "tertiaryContainer", "error", "errorContainer", "surfaceVariant", "inverseInterface",
                                  "green", "alert", "secondaryContainer"}) {
            const ColorsByToken c = ColorsAdapter::byToken(s, QString::fromLatin1(token));
            // A box must carry readable content and its action a readable label. Titles are left
            // out of this loop.
            if (contrast(c.onColor, c.color) < 4.5) failures << QStringLiteral("%1: content on box").arg(token);
            if (contrast(c.onActionColor, c.actionColor) < 4.5) failures << QStringLiteral("%1: action").arg(token);
        }
        // Only these two tokens have their titles measured here, against each surface.
        for (const char* token : {"green", "alert"})
            for (const char* ground : kSurfaces)
                if (contrast(ColorsAdapter::byToken(s, QString::fromLatin1(token)).titleColor, role(s, ground)) < 4.5)
                    failures << QStringLiteral("%1: title on %2").arg(token, ground);
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u"; ")));
    }

    // The measure itself: black on white is 21:1, a colour on itself 1:1, and the custom green
    // on a dark surface (what the finance overview drew) falls short.
    void contrastMeasures() {
        // Rounded because the floating-point result may miss 21 by a hair.
        QCOMPARE(qRound(contrast(Qt::black, Qt::white)), 21);
        QCOMPARE(contrast(QColor(0x3B6939), QColor(0x3B6939)), 1.0);
        const ThemeScheme s = Theme::schemeFor(QColor::fromRgba(0xFFFFC107), true);
        // The custom green keeps its light-mode value, tone 40 on a surface of tone 6, which gives
        // a ratio of roughly 3. The success colour below is the dark-mode tone 80 and reaches
        // about 11.
        QVERIFY(contrast(s.greenColor, s.surface) < 4.5);
        QVERIFY(contrast(s.success, s.surface) >= 4.5);
    }
};

VELMAR_TEST_MAIN(TstThemeContrast)
#include "tst_theme_contrast.moc"
