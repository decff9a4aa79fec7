#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <optional>

#include "core/shared/configs/navigator_key.h"

namespace velmar {

// The text size choice; stored by member name.
enum class FontSizeOption { small, normal, large, extraLarge };

struct FontSizeInfo {
    FontSizeOption option;
    const char* name;  // the stored member name
    double scale;
    const char* label;
    const char* description;
};
// The four options in their order.
const QList<FontSizeInfo>& fontSizeOptions();
const FontSizeInfo& fontSizeInfo(FontSizeOption option);
// A name that names no member gives normal.
FontSizeOption fontSizeFromName(const QString& name);
// "FontSizeOption.large"
QString fontSizeText(FontSizeOption option);

constexpr Argb kAmberArgb = 0xFFFFC107;

// Display settings, the user's church list and the open church's dashboard sections. Memory
// only: whoever changes a setting writes the preference afterwards.
class SettingsSMStore : public QObject {
    Q_OBJECT
    // "light", "dark" or "system".
    Q_PROPERTY(QString themeMode READ themeModeName NOTIFY themeModeChanged)
    // The user's seed colour as #AARRGGBB text; empty while none is set.
    Q_PROPERTY(QString color READ colorText NOTIFY colorChanged)
    Q_PROPERTY(QString churchColor READ churchColorText NOTIFY churchColorChanged)
    // The colour the themes are seeded with now (church, user or amber) as #AARRGGBB.
    Q_PROPERTY(QString seedColor READ seedColorText NOTIFY seedChanged)
    Q_PROPERTY(QVariant addressCurrent READ addressCurrent WRITE setAddressCurrent NOTIFY addressCurrentChanged)
    Q_PROPERTY(bool dataSavingMode READ dataSavingMode NOTIFY dataSavingModeChanged)
    Q_PROPERTY(bool dynamicColor READ dynamicColor NOTIFY dynamicColorChanged)
    Q_PROPERTY(bool hideAmount READ hideAmount WRITE setIsHideAmount NOTIFY hideAmountChanged)
    Q_PROPERTY(bool isWeb READ isWeb CONSTANT)
    Q_PROPERTY(bool closeWebMenu READ closeWebMenu CONSTANT)
    Q_PROPERTY(bool showOtherChurches READ showOtherChurches NOTIFY showOtherChurchesChanged)
    // The member name ("normal", ...).
    Q_PROPERTY(QString fontSizeOption READ fontSizeName NOTIFY fontSizeOptionChanged)
    Q_PROPERTY(double fontScale READ fontScale NOTIFY fontSizeOptionChanged)
    Q_PROPERTY(QVariantList churches READ churches WRITE setChurches NOTIFY churchesChanged)
    Q_PROPERTY(QVariantList sectionsDashboard READ sectionsDashboard WRITE setSectionsDashboard NOTIFY sectionsDashboardChanged)
    Q_PROPERTY(QVariantList modulesChurch READ modulesChurch CONSTANT)
    Q_PROPERTY(QString visualDensity READ visualDensity CONSTANT)
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)

public:
    enum class ThemeMode { light, dark, system };
    Q_ENUM(ThemeMode)

    static SettingsSMStore* instance();

    ThemeMode themeMode() const { return m_themeMode; }
    QString themeModeName() const;
    void setThemeMode(ThemeMode mode);
    // The user's own seed colour; none: amber.
    const std::optional<Argb>& color() const { return m_color; }
    void setColor(const std::optional<Argb>& color);
    // The open church's colour while inside its area; none elsewhere.
    const std::optional<Argb>& churchColor() const { return m_churchColor; }
    void setChurchColor(const std::optional<Argb>& color);
    // Church colour when dynamicColor is on and one is set, else the user's colour, else amber.
    Argb seedColor() const;
    const QVariant& addressCurrent() const { return m_addressCurrent; }
    void setAddressCurrent(const QVariant& address);
    bool dataSavingMode() const { return m_dataSavingMode; }
    void setDataSavingMode(bool on);
    // Whether the theme follows the open church's colour.
    bool dynamicColor() const { return m_dynamicColor; }
    void setDynamicColor(bool on);
    bool hideAmount() const { return m_hideAmount; }
    void setIsHideAmount(bool on);
    bool isWeb() const { return false; }
    bool closeWebMenu() const { return false; }
    bool showOtherChurches() const { return m_showOtherChurches; }
    void setShowOtherChurches(bool on);
    FontSizeOption fontSizeOption() const { return m_fontSize; }
    QString fontSizeName() const;
    double fontScale() const;
    void setFontSizeOption(FontSizeOption option);
    // Lists compare by identity: every assignment notifies.
    const QVariantList& churches() const { return m_churches; }
    void setChurches(const QVariantList& churches);
    const QVariantList& sectionsDashboard() const { return m_sections; }
    void setSectionsDashboard(const QVariantList& sections);
    QVariantList modulesChurch() const { return {}; }
    QString visualDensity() const { return QStringLiteral("compact"); }
    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index);

    // One line per observable, in declaration order (debugging only).
    QString toString() const;
    // Tests: the initial values.
    void reset();

signals:
    // After any change of an observable.
    void changed();
    void themeModeChanged();
    void colorChanged();
    void churchColorChanged();
    void seedChanged();
    void addressCurrentChanged();
    void dataSavingModeChanged();
    void dynamicColorChanged();
    void hideAmountChanged();
    void showOtherChurchesChanged();
    void fontSizeOptionChanged();
    void churchesChanged();
    void sectionsDashboardChanged();
    void selectedIndexChanged();

private:
    explicit SettingsSMStore(QObject* parent = nullptr);
    void emitSeedIfMoved(Argb before);
    QString colorText() const;
    QString churchColorText() const;
    QString seedColorText() const;

    ThemeMode m_themeMode = ThemeMode::system;
    std::optional<Argb> m_color;
    std::optional<Argb> m_churchColor;
    QVariant m_addressCurrent;
    bool m_dataSavingMode = false;
    bool m_dynamicColor = false;
    bool m_hideAmount = false;
    bool m_showOtherChurches = false;
    FontSizeOption m_fontSize = FontSizeOption::normal;
    QVariantList m_churches;
    QVariantList m_sections;
    int m_selectedIndex = 0;
};

// "#AARRGGBB"
QString argbText(Argb argb);

}  // namespace velmar
