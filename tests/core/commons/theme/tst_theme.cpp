/*
 * Runs Qt data-driven tests over the theme code: a seed colour and a brightness go in, and the
 * generated scheme is compared role by role with tables or with tone and hue rules. The tables
 * reach the checks through the "_data" slots, role() looks a colour up by its name, and hex()
 * turns both sides into text for comparing. Further tests cover the token lookup, the parsing of
 * colour text and the blending of custom colours. Two tests change the shared Theme::instance()
 * and put back what they changed, so that later tests start from a light theme.
 */
#include "core/commons/theme/colors.h"
#include "core/commons/theme/material_color.h"
#include "core/commons/theme/theme.h"
#include "tests/support/test_support.h"

#include <QSignalSpy>

#include <cmath>
#include <cstring>

using namespace velmar;

namespace {

// One row of a table: the scheme made from the seed in the given brightness must hold exactly this
// colour for the role.
struct Expected {
    quint32 seed;
    bool dark;
    // Must be spelled as in VELMAR_THEME_ROLES. A name that role() does not find gives an invalid
    // QColor, which hex() prints as opaque black, so the row fails on its value and not with a
    // message about the name.
    const char* role;
    quint32 argb;
};

// Values that come from outside this generator: the custom "alert" and "green" families are
// the light primary families of amber (#FFC107) and green (#4CAF50), and the purple
// (#6750A4) values are the published baseline of the tonal-spot scheme.
const Expected kReference[] = {
    {0xFFFFC107, false, "primary", 0xFF775A0B},
    {0xFFFFC107, false, "onPrimary", 0xFFFFFFFF},
    {0xFFFFC107, false, "primaryContainer", 0xFFFFDF9E},
    {0xFFFFC107, false, "onPrimaryContainer", 0xFF261A00},
    {0xFF4CAF50, false, "primary", 0xFF3B6939},
    {0xFF4CAF50, false, "onPrimary", 0xFFFFFFFF},
    {0xFF4CAF50, false, "primaryContainer", 0xFFBCF0B4},
    {0xFF4CAF50, false, "onPrimaryContainer", 0xFF002204},
    {0xFF6750A4, false, "primary", 0xFF65558F},
    {0xFF6750A4, false, "onPrimary", 0xFFFFFFFF},
    {0xFF6750A4, false, "primaryContainer", 0xFFE9DDFF},
    {0xFF6750A4, false, "secondary", 0xFF625B71},
    {0xFF6750A4, false, "secondaryContainer", 0xFFE8DEF8},
    {0xFF6750A4, false, "tertiary", 0xFF7E5260},
    {0xFF6750A4, false, "tertiaryContainer", 0xFFFFD9E3},
    {0xFF6750A4, false, "surface", 0xFFFDF7FF},
    {0xFF6750A4, false, "onSurface", 0xFF1D1B20},
    {0xFF6750A4, false, "outline", 0xFF7A757F},
    {0xFF6750A4, false, "outlineVariant", 0xFFCAC4CF},
    {0xFF6750A4, false, "surfaceContainerHighest", 0xFFE6E0E9},
    {0xFF6750A4, false, "inversePrimary", 0xFFCFBDFE},
    {0xFF6750A4, true, "primary", 0xFFCFBDFE},
    {0xFF6750A4, true, "surface", 0xFF141218},
    {0xFF6750A4, true, "onSurface", 0xFFE6E0E9},
};

// Every role of amber (the fallback) and a dark blue (#0D47A1) in both brightnesses, pinned
// once the generator matched the references above and the tone table below.
const Expected kPinned[] = {
        {0xFFFFC107, false, "primary", 0xFF775A0B},
        {0xFFFFC107, false, "onPrimary", 0xFFFFFFFF},
        {0xFFFFC107, false, "primaryContainer", 0xFFFFDF9E},
        {0xFFFFC107, false, "onPrimaryContainer", 0xFF261A00},
        {0xFFFFC107, false, "secondary", 0xFF6B5D3F},
        {0xFFFFC107, false, "onSecondary", 0xFFFFFFFF},
        {0xFFFFC107, false, "secondaryContainer", 0xFFF5E0BB},
        {0xFFFFC107, false, "onSecondaryContainer", 0xFF241A04},
        {0xFFFFC107, false, "tertiary", 0xFF4A6547},
        {0xFFFFC107, false, "onTertiary", 0xFFFFFFFF},
        {0xFFFFC107, false, "tertiaryContainer", 0xFFCCEBC4},
        {0xFFFFC107, false, "onTertiaryContainer", 0xFF072109},
        {0xFFFFC107, false, "error", 0xFFBA1A1A},
        {0xFFFFC107, false, "onError", 0xFFFFFFFF},
        {0xFFFFC107, false, "errorContainer", 0xFFFFDAD6},
        {0xFFFFC107, false, "onErrorContainer", 0xFF410002},
        {0xFFFFC107, false, "surface", 0xFFFFF8F2},
        {0xFFFFC107, false, "onSurface", 0xFF1F1B13},
        {0xFFFFC107, false, "surfaceVariant", 0xFFEDE1CF},
        {0xFFFFC107, false, "onSurfaceVariant", 0xFF4D4639},
        {0xFFFFC107, false, "surfaceDim", 0xFFE2D9CC},
        {0xFFFFC107, false, "surfaceBright", 0xFFFFF8F2},
        {0xFFFFC107, false, "surfaceContainerLowest", 0xFFFFFFFF},
        {0xFFFFC107, false, "surfaceContainerLow", 0xFFFCF2E5},
        {0xFFFFC107, false, "surfaceContainer", 0xFFF6ECDF},
        {0xFFFFC107, false, "surfaceContainerHigh", 0xFFF1E7D9},
        {0xFFFFC107, false, "surfaceContainerHighest", 0xFFEBE1D4},
        {0xFFFFC107, false, "inverseSurface", 0xFF353027},
        {0xFFFFC107, false, "inverseOnSurface", 0xFFF9EFE2},
        {0xFFFFC107, false, "inversePrimary", 0xFFE9C16C},
        {0xFFFFC107, false, "outline", 0xFF7F7667},
        {0xFFFFC107, false, "outlineVariant", 0xFFD0C5B4},
        {0xFFFFC107, true, "primary", 0xFFE9C16C},
        {0xFFFFC107, true, "onPrimary", 0xFF3F2E00},
        {0xFFFFC107, true, "primaryContainer", 0xFF5B4300},
        {0xFFFFC107, true, "onPrimaryContainer", 0xFFFFDF9E},
        {0xFFFFC107, true, "secondary", 0xFFD8C4A0},
        {0xFFFFC107, true, "onSecondary", 0xFF3A2F15},
        {0xFFFFC107, true, "secondaryContainer", 0xFF52452A},
        {0xFFFFC107, true, "onSecondaryContainer", 0xFFF5E0BB},
        {0xFFFFC107, true, "tertiary", 0xFFB0CFAA},
        {0xFFFFC107, true, "onTertiary", 0xFF1D361C},
        {0xFFFFC107, true, "tertiaryContainer", 0xFF334D31},
        {0xFFFFC107, true, "onTertiaryContainer", 0xFFCCEBC4},
        {0xFFFFC107, true, "error", 0xFFFFB4AB},
        {0xFFFFC107, true, "onError", 0xFF690005},
        {0xFFFFC107, true, "errorContainer", 0xFF93000A},
        {0xFFFFC107, true, "onErrorContainer", 0xFFFFDAD6},
        {0xFFFFC107, true, "surface", 0xFF17130B},
        {0xFFFFC107, true, "onSurface", 0xFFEBE1D4},
        {0xFFFFC107, true, "surfaceVariant", 0xFF4D4639},
        {0xFFFFC107, true, "onSurfaceVariant", 0xFFD0C5B4},
        {0xFFFFC107, true, "surfaceDim", 0xFF17130B},
        {0xFFFFC107, true, "surfaceBright", 0xFF3E382F},
        {0xFFFFC107, true, "surfaceContainerLowest", 0xFF110E07},
        {0xFFFFC107, true, "surfaceContainerLow", 0xFF1F1B13},
        {0xFFFFC107, true, "surfaceContainer", 0xFF231F17},
        {0xFFFFC107, true, "surfaceContainerHigh", 0xFF2E2921},
        {0xFFFFC107, true, "surfaceContainerHighest", 0xFF39342B},
        {0xFFFFC107, true, "inverseSurface", 0xFFEBE1D4},
        {0xFFFFC107, true, "inverseOnSurface", 0xFF353027},
        {0xFFFFC107, true, "inversePrimary", 0xFF775A0B},
        {0xFFFFC107, true, "outline", 0xFF998F80},
        {0xFFFFC107, true, "outlineVariant", 0xFF4D4639},
        {0xFF0D47A1, false, "primary", 0xFF475D92},
        {0xFF0D47A1, false, "onPrimary", 0xFFFFFFFF},
        {0xFF0D47A1, false, "primaryContainer", 0xFFD9E2FF},
        {0xFF0D47A1, false, "onPrimaryContainer", 0xFF001945},
        {0xFF0D47A1, false, "secondary", 0xFF575E71},
        {0xFF0D47A1, false, "onSecondary", 0xFFFFFFFF},
        {0xFF0D47A1, false, "secondaryContainer", 0xFFDCE2F9},
        {0xFF0D47A1, false, "onSecondaryContainer", 0xFF141B2C},
        {0xFF0D47A1, false, "tertiary", 0xFF725572},
        {0xFF0D47A1, false, "onTertiary", 0xFFFFFFFF},
        {0xFF0D47A1, false, "tertiaryContainer", 0xFFFDD7FA},
        {0xFF0D47A1, false, "onTertiaryContainer", 0xFF2A132C},
        {0xFF0D47A1, false, "error", 0xFFBA1A1A},
        {0xFF0D47A1, false, "onError", 0xFFFFFFFF},
        {0xFF0D47A1, false, "errorContainer", 0xFFFFDAD6},
        {0xFF0D47A1, false, "onErrorContainer", 0xFF410002},
        {0xFF0D47A1, false, "surface", 0xFFFAF8FF},
        {0xFF0D47A1, false, "onSurface", 0xFF1A1B20},
        {0xFF0D47A1, false, "surfaceVariant", 0xFFE1E2EC},
        {0xFF0D47A1, false, "onSurfaceVariant", 0xFF44464F},
        {0xFF0D47A1, false, "surfaceDim", 0xFFDAD9E0},
        {0xFF0D47A1, false, "surfaceBright", 0xFFFAF8FF},
        {0xFF0D47A1, false, "surfaceContainerLowest", 0xFFFFFFFF},
        {0xFF0D47A1, false, "surfaceContainerLow", 0xFFF4F3FA},
        {0xFF0D47A1, false, "surfaceContainer", 0xFFEEEDF4},
        {0xFF0D47A1, false, "surfaceContainerHigh", 0xFFE8E7EF},
        {0xFF0D47A1, false, "surfaceContainerHighest", 0xFFE2E2E9},
        {0xFF0D47A1, false, "inverseSurface", 0xFF2F3036},
        {0xFF0D47A1, false, "inverseOnSurface", 0xFFF1F0F7},
        {0xFF0D47A1, false, "inversePrimary", 0xFFB0C6FF},
        {0xFF0D47A1, false, "outline", 0xFF757780},
        {0xFF0D47A1, false, "outlineVariant", 0xFFC5C6D0},
        {0xFF0D47A1, true, "primary", 0xFFB0C6FF},
        {0xFF0D47A1, true, "onPrimary", 0xFF152E60},
        {0xFF0D47A1, true, "primaryContainer", 0xFF2E4578},
        {0xFF0D47A1, true, "onPrimaryContainer", 0xFFD9E2FF},
        {0xFF0D47A1, true, "secondary", 0xFFC0C6DC},
        {0xFF0D47A1, true, "onSecondary", 0xFF293042},
        {0xFF0D47A1, true, "secondaryContainer", 0xFF404659},
        {0xFF0D47A1, true, "onSecondaryContainer", 0xFFDCE2F9},
        {0xFF0D47A1, true, "tertiary", 0xFFE0BBDD},
        {0xFF0D47A1, true, "onTertiary", 0xFF412742},
        {0xFF0D47A1, true, "tertiaryContainer", 0xFF593D5A},
        {0xFF0D47A1, true, "onTertiaryContainer", 0xFFFDD7FA},
        {0xFF0D47A1, true, "error", 0xFFFFB4AB},
        {0xFF0D47A1, true, "onError", 0xFF690005},
        {0xFF0D47A1, true, "errorContainer", 0xFF93000A},
        {0xFF0D47A1, true, "onErrorContainer", 0xFFFFDAD6},
        {0xFF0D47A1, true, "surface", 0xFF121318},
        {0xFF0D47A1, true, "onSurface", 0xFFE2E2E9},
        {0xFF0D47A1, true, "surfaceVariant", 0xFF44464F},
        {0xFF0D47A1, true, "onSurfaceVariant", 0xFFC5C6D0},
        {0xFF0D47A1, true, "surfaceDim", 0xFF121318},
        {0xFF0D47A1, true, "surfaceBright", 0xFF38393F},
        {0xFF0D47A1, true, "surfaceContainerLowest", 0xFF0C0E13},
        {0xFF0D47A1, true, "surfaceContainerLow", 0xFF1A1B20},
        {0xFF0D47A1, true, "surfaceContainer", 0xFF1E1F25},
        {0xFF0D47A1, true, "surfaceContainerHigh", 0xFF282A2F},
        {0xFF0D47A1, true, "surfaceContainerHighest", 0xFF33353A},
        {0xFF0D47A1, true, "inverseSurface", 0xFFE2E2E9},
        {0xFF0D47A1, true, "inverseOnSurface", 0xFF2F3036},
        {0xFF0D47A1, true, "inversePrimary", 0xFF475D92},
        {0xFF0D47A1, true, "outline", 0xFF8F9099},
        {0xFF0D47A1, true, "outlineVariant", 0xFF44464F},
};

// Role -> (palette, light tone, dark tone) of the tonal-spot scheme.
struct RoleTone {
    // Looked up with role() like the names above, so the same spelling rule holds.
    const char* role;
    // The first four letters index the hue array in rolesFollowToneTable. Entries with 'n' or 'v'
    // get the tone check only.
    char palette;  // p s t e n v
    // L* values from 0 (black) to 100 (white). For example {"primary", 'p', 40, 80} asks for a
    // fairly dark colour in light mode and a pale one in dark mode.
    double light, dark;
};
// The tone test walks this list and not the role macro, so a new role is covered there only once
// it has an entry here. The success, warning, green and alert roles are not listed;
// successAndWarningFollowTheBrightness checks families of theirs instead.
const RoleTone kTones[] = {
    {"primary", 'p', 40, 80}, {"onPrimary", 'p', 100, 20}, {"primaryContainer", 'p', 90, 30},
    {"onPrimaryContainer", 'p', 10, 90}, {"secondary", 's', 40, 80}, {"onSecondary", 's', 100, 20},
    {"secondaryContainer", 's', 90, 30}, {"onSecondaryContainer", 's', 10, 90}, {"tertiary", 't', 40, 80},
    {"onTertiary", 't', 100, 20}, {"tertiaryContainer", 't', 90, 30}, {"onTertiaryContainer", 't', 10, 90},
    {"error", 'e', 40, 80}, {"onError", 'e', 100, 20}, {"errorContainer", 'e', 90, 30},
    {"onErrorContainer", 'e', 10, 90}, {"surface", 'n', 98, 6}, {"onSurface", 'n', 10, 90},
    {"surfaceVariant", 'v', 90, 30}, {"onSurfaceVariant", 'v', 30, 80}, {"surfaceDim", 'n', 87, 6},
    {"surfaceBright", 'n', 98, 24}, {"surfaceContainerLowest", 'n', 100, 4}, {"surfaceContainerLow", 'n', 96, 10},
    {"surfaceContainer", 'n', 94, 12}, {"surfaceContainerHigh", 'n', 92, 17},
    {"surfaceContainerHighest", 'n', 90, 22}, {"inverseSurface", 'n', 20, 90}, {"inverseOnSurface", 'n', 95, 20},
    {"inversePrimary", 'p', 80, 40}, {"outline", 'v', 50, 60}, {"outlineVariant", 'v', 80, 30},
};

// Finds a scheme field by its name at run time. The macro list expands to one comparison per role,
// so a role added to VELMAR_THEME_ROLES can be looked up with no change here.
QColor role(const ThemeScheme& s, const QString& name) {
// #r turns the field name into text while s.r reads the field itself, so name and value cannot
// drift apart.
#define VELMAR_ROLE_CASE(r) if (name == QLatin1String(#r)) return s.r;
    // Each expanded line returns on a match; when none matches, control falls through to the
    // invalid colour below.
    VELMAR_THEME_ROLES(VELMAR_ROLE_CASE)
#undef VELMAR_ROLE_CASE
    return {};
}

// Formats alpha, red, green and blue as eight upper-case digits. The zero padding keeps a small
// alpha from shortening the text, and comparing text makes a failed QCOMPARE show both colours in
// readable form. It also compares at 8 bits per channel, whereas QColor's own equality looks at
// the finer stored values and the colour model.
QString hex(const QColor& c) { return QStringLiteral("#%1").arg(c.rgba(), 8, 16, QLatin1Char('0')).toUpper(); }

// Fills the current test's data table from the half-open range [begin, end). Qt Test needs the
// columns before the first row, and checkRole() fetches them by these exact names and types.
void addExpected(const Expected* begin, const Expected* end) {
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("role");
    QTest::addColumn<quint32>("expected");
    // The row tag is built from the data, for example "FFFFC107 light primary", so a failure names
    // its case and a single row can be run by its tag. The values must be streamed in the order in
    // which the columns were added.
    for (const Expected* e = begin; e != end; ++e)
        QTest::addRow("%08X %s %s", e->seed, e->dark ? "dark" : "light", e->role)
            << e->seed << e->dark << QString::fromLatin1(e->role) << e->argb;
}

// Shortest way round the hue circle, for two angles within 0 to 360. For 359 and 2 the plain
// difference is 357, and the result is min(357, 3) = 3; without the second term, reds on either
// side of 0 would look far apart.
double hueDistance(double a, double b) {
    const double d = std::fabs(a - b);
    return std::min(d, 360.0 - d);
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot named like another plus "_data" supplies
// its rows: the test body then runs once per row.
class TestTheme : public QObject {
    Q_OBJECT
private slots:
    // These rows compare with values that do not come from the generator, so a failure here points
    // to the colour computation itself.
    void referenceRoles_data() { addExpected(std::begin(kReference), std::end(kReference)); }
    // The body is shared with pinnedRoles; only the table behind the row differs.
    void referenceRoles() { checkRole(); }

    // These rows guard against unnoticed drift. A deliberate change to the generator means
    // renewing this table, but only after referenceRoles and rolesFollowToneTable pass again.
    void pinnedRoles_data() { addExpected(std::begin(kPinned), std::end(kPinned)); }
    void pinnedRoles() { checkRole(); }

    // Every role has the tone the scheme gives it, and chromatic roles keep their palette's hue.
    void rolesFollowToneTable_data() {
        QTest::addColumn<quint32>("seed");
        // The last two seeds have no rows in the tables above, so the rules below are what checks
        // their schemes here.
        for (quint32 seed : {0xFFFFC107u, 0xFF0D47A1u, 0xFF6750A4u, 0xFFE91E63u, 0xFF00BCD4u})
            QTest::addRow("%08X", seed) << seed;
    }
    void rolesFollowToneTable() {
        // Only the seed is a row; both brightnesses run inside the body.
        QFETCH(quint32, seed);
        // The palettes are built directly from the seed, while the scheme below comes through
        // Theme, so the two routes are checked against each other.
        const m3::CorePalettes p = m3::CorePalettes::tonalSpot(seed);
        // The order must stay the same as in the string "pste" below, because a letter's position
        // there is the index here.
        const double hues[] = {p.primary.hue, p.secondary.hue, p.tertiary.hue, p.error.hue};
        for (bool dark : {false, true}) {
            // One scheme per brightness, reused for the whole tone table.
            const ThemeScheme s = Theme::schemeFor(QColor::fromRgba(seed), dark);
            for (const RoleTone& r : kTones) {
                const QColor c = role(s, QString::fromLatin1(r.role));
                const double tone = dark ? r.dark : r.light;
                // Measures the tone back from the finished 8-bit colour.
                const double lstar = m3::lstarFromArgb(c.rgba());
                // Rounding each channel to 8 bits moves L* a little, so an exact match cannot be
                // expected; 39.5 would pass for tone 40 and 39.3 would not. QFAIL returns from the
                // test, so the first mismatch ends the row.
                if (std::fabs(lstar - tone) > 0.6)
                    QFAIL(qPrintable(QStringLiteral("%1 %2: L* %3, tone %4").arg(r.role).arg(dark).arg(lstar).arg(tone)));
                const char* chromatic = "pste";
                // Gives a pointer into "pste" for a chromatic palette and null for 'n' and 'v'.
                // For 't' the offset is 2, which selects the tertiary hue.
                const char* at = std::strchr(chromatic, r.palette);
                // Near black and white little colour is left and rounding to 8 bits can swing the
                // hue widely: at tone 100 the colour is plain white and has no useful hue. Tones
                // 20 and 90 themselves are still checked.
                if (at && tone >= 20 && tone <= 90) {
                    const double hue = m3::cam16FromArgb(c.rgba()).hue;
                    // Four degrees of play absorb the rounding that remains; the distance must be
                    // the circular one for hues near 0.
                    if (hueDistance(hue, hues[at - chromatic]) > 4.0)
                        QFAIL(qPrintable(QStringLiteral("%1 %2: hue %3, palette %4").arg(r.role).arg(dark).arg(hue).arg(hues[at - chromatic])));
                }
            }
        }
    }

    void invalidSeedIsAmber() {
        // A default-constructed QColor is invalid. The whole schemes are compared, so the fallback
        // has to hold for every field that takes part in ThemeScheme's equality.
        QCOMPARE(Theme::schemeFor(QColor(), false), Theme::schemeFor(QColor::fromRgba(0xFFFFC107), false));
    }

    // Works on the shared instance and counts on finding it light and with a seed other than the
    // blue one, because each setter must make a real change to be counted.
    void singletonFollowsSeedAndBrightness() {
        Theme* theme = Theme::instance();
        // The spy must exist before the setters run, since it records only signals emitted after
        // it was made.
        QSignalSpy changed(theme, &Theme::changed);
        theme->setSeed(QColor::fromRgba(0xFF0D47A1));
        theme->setDark(true);
        // One signal for the seed and one for the brightness.
        QCOMPARE(changed.count(), 2);
        // The same value as the dark "primary" row of this seed in kPinned, which shows that the
        // instance uses both settings together.
        QCOMPARE(hex(theme->primary()), QStringLiteral("#FFB0C6FF"));
        QCOMPARE(theme->appTheme().value("dark").toBool(), true);
        QCOMPARE(theme->appTheme().value("scaffoldBackgroundColor").value<QColor>(), theme->surface());
        QCOMPARE(theme->appTheme().value("secondaryHeaderColor").value<QColor>(), theme->surfaceContainerHighest());
        // Setting the seed it already has must not emit, so the count stays at 2.
        theme->setSeed(QColor::fromRgba(0xFF0D47A1));
        QCOMPARE(changed.count(), 2);
        // Puts the shared instance back to light and amber for the tests that follow.
        theme->setDark(false);
        theme->setSeed(QColor::fromRgba(0xFFFFC107));
    }

    void tokens_data() {
        QTest::addColumn<QString>("token");
        // Five role names in a fixed order: box, content on the box, title, action, content on the
        // action. tokens() reads them by position.
        QTest::addColumn<QStringList>("roles");
        const auto row = [](const char* token, QStringList roles) { QTest::newRow(token) << QString::fromLatin1(token) << roles; };
        row("background", {"surface", "onSurface", "onSurface", "primary", "onPrimary"});
        // A token's name is not always its role: "surface" takes its box from
        // surfaceContainerLowest, and "surfaceVariant" below takes it from
        // surfaceContainerHighest.
        row("surface", {"surfaceContainerLowest", "onSurface", "onSurface", "primary", "onPrimary"});
        row("primary", {"primary", "onPrimary", "onPrimaryContainer", "primaryContainer", "onPrimaryContainer"});
        row("secondary", {"secondary", "onSecondary", "onSecondaryContainer", "secondaryContainer", "onSecondaryContainer"});
        row("tertiary", {"tertiary", "onTertiary", "onTertiary", "tertiaryContainer", "onTertiaryContainer"});
        row("primaryContainer", {"primaryContainer", "onPrimaryContainer", "onSurface", "primary", "onPrimary"});
        row("secondaryContainer", {"secondaryContainer", "onSecondaryContainer", "secondary", "primary", "onPrimary"});
        row("tertiaryContainer", {"tertiaryContainer", "onTertiaryContainer", "tertiary", "primary", "onPrimary"});
        // The title here is "surface" and not one of the error roles.
        row("error", {"error", "onError", "surface", "errorContainer", "onErrorContainer"});
        row("errorContainer", {"errorContainer", "onErrorContainer", "onErrorContainer", "errorContainer", "onErrorContainer"});
        row("surfaceVariant", {"surfaceContainerHighest", "onSurfaceVariant", "onSurface", "primary", "onPrimary"});
        // The box and its content are the page's two colours swapped, onSurface under surface, and
        // not the scheme's inverse roles.
        row("inverseInterface", {"onSurface", "surface", "surfaceContainerHighest", "primaryContainer", "onPrimaryContainer"});
        // Their titles are drawn on the page: in light mode success and warning are the families' colours.
        row("green", {"greenColorContainer", "onGreenColorContainer", "success", "primaryContainer", "onPrimaryContainer"});
        row("alert", {"alertColorContainer", "onAlertColorContainer", "warning", "primaryContainer", "onPrimaryContainer"});
        // Tokens are case-sensitive: "Primary" is not "primary" and gets the same five roles as an
        // unknown token.
        row("Primary", {"secondaryContainer", "onSecondaryContainer", "secondary", "primary", "onPrimary"});
        // The fallback row: its roles equal those of "secondaryContainer", so an unrecognised
        // token still yields usable colours.
        row("unknown", {"secondaryContainer", "onSecondaryContainer", "secondary", "primary", "onPrimary"});
    }
    // The success and warning families are the custom green and alert ones in light mode, and the
    // dark tones of the same palettes in dark mode.
    void successAndWarningFollowTheBrightness() {
        // Two seeds with the same expected values, which shows that these families do not depend
        // on the seed.
        for (quint32 seed : {0xFFFFC107u, 0xFF0D47A1u}) {
            const ThemeScheme light = Theme::schemeFor(QColor::fromRgba(seed), false);
            const CustomColors custom = CustomColors::standard();
            // All four colours of the family are compared at once. The parentheses around the
            // braced list keep its commas from being read as separate macro arguments.
            QCOMPARE(ColorFamily({light.success, light.onSuccess, light.successContainer, light.onSuccessContainer}), custom.green);
            QCOMPARE(ColorFamily({light.warning, light.onWarning, light.warningContainer, light.onWarningContainer}), custom.alert);
            const ThemeScheme dark = Theme::schemeFor(QColor::fromRgba(seed), true);
            // Fixed values for both seeds. The warning colour below equals amber's dark "primary"
            // in kPinned, #FFE9C16C.
            QCOMPARE(hex(dark.success), QStringLiteral("#FFA1D39A"));
            QCOMPARE(hex(dark.warning), QStringLiteral("#FFE9C16C"));
            // The custom green itself does not follow the brightness: the dark scheme still holds
            // the light value.
            QCOMPARE(hex(dark.greenColor), hex(custom.green.color));
        }
    }

    // Checks which role each token picks and not the colour values, since both sides read the same
    // scheme.
    void tokens() {
        QFETCH(QString, token);
        QFETCH(QStringList, roles);
        for (bool dark : {false, true}) {
            const ThemeScheme s = Theme::schemeFor(QColor::fromRgba(0xFF0D47A1), dark);
            const ColorsByToken c = ColorsAdapter::byToken(s, token);
            // The order has to match the role lists in tokens_data().
            const QColor got[] = {c.color, c.onColor, c.titleColor, c.actionColor, c.onActionColor};
            // QCOMPARE returns at the first difference, so later positions and the dark pass are
            // then not reached for that token.
            for (int i = 0; i < 5; ++i) QCOMPARE(hex(got[i]), hex(role(s, roles[i])));
        }
    }

    // Covers the entry points that read the current theme, where tokens() passes a scheme in.
    void tokenRequests() {
        Theme* theme = Theme::instance();
        // Dark mode is needed for the alert check below: in light mode, keeping the light colours
        // would prove nothing.
        theme->setDark(true);
        // Absent token: the secondary container colours.
        QCOMPARE(ColorsAdapter::getByType({}), ColorsAdapter::byToken(theme->scheme(), QStringLiteral("secondaryContainer")));
        // Alert keeps its light container colours in dark mode.
        const QVariantMap alert = theme->colorsByToken(QStringLiteral("alert"));
        // Amber's light primaryContainer from kReference. Had the container followed the
        // brightness like amber's own scheme, it would be #FF5B4300.
        QCOMPARE(hex(alert.value("color").value<QColor>()), QStringLiteral("#FFFFDF9E"));
        QCOMPARE(hex(alert.value("onColor").value<QColor>()), QStringLiteral("#FF261A00"));
        // An empty token also ends at the secondary container.
        QCOMPARE(theme->colorsByToken(QString()).value("color").value<QColor>(), theme->secondaryContainer());
        // Only the brightness was changed here, so only that is restored.
        theme->setDark(false);
    }

    void colorConvert_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<quint32>("expected");
        // The colour to draw on top of the parsed one; black or white in these rows.
        QTest::addColumn<quint32>("contrast");
        // Six digits carry no alpha, so the result is made opaque.
        QTest::newRow("rgb with hash") << "#1E88E5" << 0xFF1E88E5u << 0xFFFFFFFFu;
        // With eight digits the first pair is the alpha: 80 stays 0x80 and is not forced to FF.
        QTest::newRow("argb") << "801E88E5" << 0x801E88E5u << 0xFFFFFFFFu;
        QTest::newRow("lower case") << "#ffc107" << 0xFFFFC107u << 0xFF000000u;
        // All leading hashes are dropped, not just one.
        QTest::newRow("several hashes") << "##FFFFFF" << 0xFFFFFFFFu << 0xFF000000u;
        QTest::newRow("black") << "#000000" << 0xFF000000u << 0xFFFFFFFFu;
        // Three-digit shorthand is not expanded to FFFFFF. It counts as unreadable and gives the
        // fallback 0xFFFF9800 with white on it, as do the rows below.
        QTest::newRow("short") << "#FFF" << 0xFFFF9800u << 0xFFFFFFFFu;
        QTest::newRow("not hex") << "GHIJKL" << 0xFFFF9800u << 0xFFFFFFFFu;
        // Six characters long, so a length check alone would let it through, and Qt's number
        // parsing accepts a leading plus; the sign has to be refused as a non-digit.
        QTest::newRow("sign") << "+12345" << 0xFFFF9800u << 0xFFFFFFFFu;
        QTest::newRow("empty") << "" << 0xFFFF9800u << 0xFFFFFFFFu;
    }
    void colorConvert() {
        QFETCH(QString, text);
        QFETCH(quint32, expected);
        QFETCH(quint32, contrast);
        // The qualifier is needed because this slot has the same name and would hide the function.
        QCOMPARE(hex(velmar::colorConvert(text)), hex(QColor::fromRgba(expected)));
        QCOMPARE(hex(getContrastingColor(text)), hex(QColor::fromRgba(contrast)));
    }

    // Blends between two sets of custom colours, including targets that cannot be blended with.
    void customColorsLerp() {
        const CustomColors a = CustomColors::standard();
        // A different kind of extension: blending with it, or with null, must give back the
        // starting colours unchanged.
        struct Other : ThemeExtension {};
        const Other other;
        QVERIFY(a.lerp(&other, 0.5) == a);
        QVERIFY(a.lerp(nullptr, 0.5) == a);
        // Starts as a copy, so the two sets differ in just the two colours set below.
        CustomColors b = a;
        b.alert.color = QColor::fromRgba(0xFF000000);
        // Fully transparent, so that the alpha channel is blended too.
        b.green.onColor = QColor::fromRgba(0x00000000);
        const CustomColors mid = a.lerp(&b, 0.5);
        // 0x77 + (0 - 0x77) * 0.5 = 59.5 -> 59
        QCOMPARE(hex(mid.alert.color), QStringLiteral("#FF3B2D05"));
        // From #FFFFFFFF to zero, each channel including alpha gives 127.5, which is cut to 127
        // (0x7F) and not rounded up.
        QCOMPARE(hex(mid.green.onColor), QStringLiteral("#7F7F7F7F"));
        // Both ends must be exact, with no rounding error left over.
        QVERIFY(a.lerp(&b, 1.0) == b);
        QVERIFY(a.lerp(&b, 0.0) == a);
    }

private:
    // Shared body of referenceRoles and pinnedRoles. It sits outside the slots section so that Qt
    // Test does not run it as a test of its own; QFETCH reads the row of the slot that called it.
    void checkRole() {
        QFETCH(quint32, seed);
        QFETCH(bool, dark);
        QFETCH(QString, role);
        QFETCH(quint32, expected);
        // The leading :: reaches the lookup function, because the fetched local variable is also
        // called role.
        QCOMPARE(hex(::role(Theme::schemeFor(QColor::fromRgba(seed), dark), role)), hex(QColor::fromRgba(expected)));
    }
};

// The .moc file included next is needed because the Q_OBJECT class is defined in a .cpp file, and
// it must come after the class.
VELMAR_TEST_MAIN(TestTheme)
#include "tst_theme.moc"
