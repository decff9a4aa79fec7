import QtQuick
import Velmar.Presenter.Components
import Velmar.Theme

// The house series colours, from the theme, in the order series take them.
QtObject {
    readonly property var colors: [Theme.primary, Theme.tertiary, Theme.secondary, Theme.greenColor,
        Theme.alertColor, Theme.error, Theme.primaryContainer, Theme.tertiaryContainer]
    function at(i) { return colors[i % colors.length] }
}
