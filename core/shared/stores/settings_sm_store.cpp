/*
 * Keeps the app's settings in memory and tells listeners about changes. Each setter stores the
 * value, emits the signal of its own property and then the general changed(), so a listener can
 * follow one setting or all of them. The seed color is not stored but worked out from three
 * settings, and their setters also emit seedChanged when the result moves. The font size helpers
 * at the top share one table of names, scales and labels.
 */
#include "core/shared/stores/settings_sm_store.h"

namespace velmar {

const QList<FontSizeInfo>& fontSizeOptions() {
    // The rows must stand in the order of the enum's values, because fontSizeInfo uses the value
    // as an index; a row out of place would give another option's scale and name.
    static const QList<FontSizeInfo> options = {
        {FontSizeOption::small, "small", 0.85, "Pequeno", "Texto menor para economizar espaço"},
        {FontSizeOption::normal, "normal", 1.0, "Normal", "Tamanho padrão recomendado"},
        {FontSizeOption::large, "large", 1.15, "Grande", "Texto maior para melhor legibilidade"},
        {FontSizeOption::extraLarge, "extraLarge", 1.3, "Muito Grande", "Texto muito maior para máxima acessibilidade"},
    };
    return options;
}

const FontSizeInfo& fontSizeInfo(FontSizeOption option) { return fontSizeOptions().at(int(option)); }

// The match is exact, including case: "extraLarge" is found, while "extralarge" or an empty name
// gives normal.
FontSizeOption fontSizeFromName(const QString& name) {
    for (const FontSizeInfo& info : fontSizeOptions())
        if (name == QLatin1String(info.name)) return info.option;
    return FontSizeOption::normal;
}

QString fontSizeText(FontSizeOption option) {
    return QStringLiteral("FontSizeOption.") + QLatin1String(fontSizeInfo(option).name);
}

// Padded to eight hex digits so the alpha part is kept even when it is zero: 0x0000FF00 becomes
// "#0000FF00".
QString argbText(Argb argb) { return QStringLiteral("#%1").arg(argb, 8, 16, QLatin1Char('0')).toUpper(); }

SettingsSMStore::SettingsSMStore(QObject* parent) : QObject(parent) {}

SettingsSMStore* SettingsSMStore::instance() {
    static SettingsSMStore* store = new SettingsSMStore();
    return store;
}

QString SettingsSMStore::themeModeName() const {
    switch (m_themeMode) {
    case ThemeMode::light: return QStringLiteral("light");
    case ThemeMode::dark: return QStringLiteral("dark");
    case ThemeMode::system: break;
    }
    return QStringLiteral("system");
}

void SettingsSMStore::setThemeMode(ThemeMode mode) {
    if (mode == m_themeMode) return;
    m_themeMode = mode;
    emit themeModeChanged();
    emit changed();
}

// The church's color wins only while dynamic color is on and a church color is set; otherwise the
// chosen color counts, then kAmberArgb.
Argb SettingsSMStore::seedColor() const {
    if (m_dynamicColor && m_churchColor) return *m_churchColor;
    return m_color.value_or(kAmberArgb);
}

// Callers must read the seed before they change a field and pass it here afterwards. With dynamic
// color on and a church color set, setColor changes m_color but not the seed, so seedChanged stays
// silent.
void SettingsSMStore::emitSeedIfMoved(Argb before) {
    if (seedColor() != before) emit seedChanged();
}

void SettingsSMStore::setColor(const std::optional<Argb>& color) {
    if (color == m_color) return;
    const Argb before = seedColor();
    m_color = color;
    emit colorChanged();
    emitSeedIfMoved(before);
    emit changed();
}

void SettingsSMStore::setChurchColor(const std::optional<Argb>& color) {
    if (color == m_churchColor) return;
    const Argb before = seedColor();
    m_churchColor = color;
    emit churchColorChanged();
    emitSeedIfMoved(before);
    emit changed();
}

void SettingsSMStore::setAddressCurrent(const QVariant& address) {
    // The types are compared too, since QVariant can find values of different types equal, such as
    // int 1 and double 1.0.
    if (address == m_addressCurrent && address.metaType() == m_addressCurrent.metaType()) return;
    m_addressCurrent = address;
    emit addressCurrentChanged();
    emit changed();
}

void SettingsSMStore::setDataSavingMode(bool on) {
    if (on == m_dataSavingMode) return;
    m_dataSavingMode = on;
    emit dataSavingModeChanged();
    emit changed();
}

void SettingsSMStore::setDynamicColor(bool on) {
    if (on == m_dynamicColor) return;
    const Argb before = seedColor();
    m_dynamicColor = on;
    emit dynamicColorChanged();
    emitSeedIfMoved(before);
    emit changed();
}

void SettingsSMStore::setIsHideAmount(bool on) {
    if (on == m_hideAmount) return;
    m_hideAmount = on;
    emit hideAmountChanged();
    emit changed();
}

void SettingsSMStore::setShowOtherChurches(bool on) {
    if (on == m_showOtherChurches) return;
    m_showOtherChurches = on;
    emit showOtherChurchesChanged();
    emit changed();
}

QString SettingsSMStore::fontSizeName() const { return QLatin1String(fontSizeInfo(m_fontSize).name); }
double SettingsSMStore::fontScale() const { return fontSizeInfo(m_fontSize).scale; }

void SettingsSMStore::setFontSizeOption(FontSizeOption option) {
    if (option == m_fontSize) return;
    m_fontSize = option;
    emit fontSizeOptionChanged();
    emit changed();
}

// Unlike the setters of single values, this one does not compare: setting an equal list notifies
// again. The same goes for setSectionsDashboard.
void SettingsSMStore::setChurches(const QVariantList& churches) {
    m_churches = churches;
    emit churchesChanged();
    emit changed();
}

void SettingsSMStore::setSectionsDashboard(const QVariantList& sections) {
    m_sections = sections;
    emit sectionsDashboardChanged();
    emit changed();
}

void SettingsSMStore::setSelectedIndex(int index) {
    if (index == m_selectedIndex) return;
    m_selectedIndex = index;
    emit selectedIndexChanged();
    emit changed();
}

// An unset color reads as an empty string here, while toString writes "null".
QString SettingsSMStore::colorText() const { return m_color ? argbText(*m_color) : QString(); }
QString SettingsSMStore::churchColorText() const { return m_churchColor ? argbText(*m_churchColor) : QString(); }
QString SettingsSMStore::seedColorText() const { return argbText(seedColor()); }

QString SettingsSMStore::toString() const {
    const auto flag = [](bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); };
    const auto colour = [](const std::optional<Argb>& c) { return c ? argbText(*c) : QStringLiteral("null"); };
    QString text;
    const auto line = [&](const char* name, const QString& value) {
        text += QLatin1String(name) + QStringLiteral(": ") + value + QLatin1Char('\n');
    };
    line("themeMode", QStringLiteral("ThemeMode.") + themeModeName());
    line("color", colour(m_color));
    line("churchColor", colour(m_churchColor));
    // An address that is set but has no text form prints as an empty value; "null" stands for one
    // that is not set.
    line("addressCurrent", m_addressCurrent.isValid() ? m_addressCurrent.toString() : QStringLiteral("null"));
    line("dataSavingMode", flag(m_dataSavingMode));
    line("dynamicColor", flag(m_dynamicColor));
    line("hideAmount", flag(m_hideAmount));
    line("isWeb", flag(false));
    line("closeWebMenu", flag(false));
    line("showOtherChurches", flag(m_showOtherChurches));
    line("fontSizeOption", fontSizeText(m_fontSize));
    // The lists are given by their length, not their contents.
    line("churches", QString::number(m_churches.size()));
    line("sectionsDashboard", QString::number(m_sections.size()));
    line("modulesChurch", QStringLiteral("0"));
    line("visualDensity", visualDensity());
    text += QStringLiteral("selectedIndex: ") + QString::number(m_selectedIndex) + QStringLiteral("\n    ");
    return text;
}

// Goes through the setters, so a setting already at its default emits nothing. changed() fires
// once for each setting that moves, so listeners can see a partly reset store in between.
void SettingsSMStore::reset() {
    setThemeMode(ThemeMode::system);
    setColor(std::nullopt);
    // Cleared while dynamic color is still as it was. If the church color was the seed, the seed
    // moves here straight to kAmberArgb, because the chosen color is already gone, and turning
    // dynamic color off then moves nothing.
    setChurchColor(std::nullopt);
    setAddressCurrent({});
    setDataSavingMode(false);
    setDynamicColor(false);
    setIsHideAmount(false);
    setShowOtherChurches(false);
    setFontSizeOption(FontSizeOption::normal);
    // The list setters notify even for an equal list, so the check for empty keeps a reset of a
    // fresh store silent.
    if (!m_churches.isEmpty()) setChurches({});
    if (!m_sections.isEmpty()) setSectionsDashboard({});
    setSelectedIndex(0);
}

}  // namespace velmar

#include "moc_settings_sm_store.cpp"
