pragma Singleton
import QtQuick
import Velmar.Theme

// Material 3 type scale, scaled by the chosen font size.
QtObject {
    readonly property real labelLarge: 14 * Theme.fontScale
    readonly property real bodyMedium: 14 * Theme.fontScale
    readonly property real bodyLarge: 16 * Theme.fontScale
    readonly property real titleMedium: 16 * Theme.fontScale
    readonly property real titleLarge: 22 * Theme.fontScale
    readonly property real bodySmall: 12 * Theme.fontScale
    readonly property real headlineLarge: 32 * Theme.fontScale
    readonly property real headlineMedium: 28 * Theme.fontScale
    readonly property real headlineSmall: 24 * Theme.fontScale
    readonly property real titleSmall: 14 * Theme.fontScale
    function px(size) { return size * Theme.fontScale }
}
