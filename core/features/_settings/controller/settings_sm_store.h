#pragma once

#include <QObject>

#include <optional>

#include "core/shared/configs/navigator_key.h"

namespace velmar {

// The display settings the navigation observer reads and adjusts.
class SettingsSMStore : public QObject {
    Q_OBJECT
public:
    static SettingsSMStore* instance();

    // Whether the theme follows the area's colour (church or user).
    bool dynamicColor() const { return m_dynamicColor; }
    void setDynamicColor(bool on);
    // The user's own seed colour; none: the default amber.
    const std::optional<Argb>& color() const { return m_color; }
    void setColor(const std::optional<Argb>& color);
    // The open church's colour while inside its area; none elsewhere.
    const std::optional<Argb>& churchColor() const { return m_churchColor; }
    void setChurchColor(const std::optional<Argb>& color);

    void reset();

signals:
    void changed();

private:
    explicit SettingsSMStore(QObject* parent = nullptr) : QObject(parent) {}
    bool m_dynamicColor = true;
    std::optional<Argb> m_color;
    std::optional<Argb> m_churchColor;
};

}  // namespace velmar
