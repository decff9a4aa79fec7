import QtQuick
import Velmar.Theme

// The card every section of a church module's reports page sits on: rounded, on the lowest
// surface colour, with a faint outline.
Rectangle {
    radius: 16
    color: Theme.surfaceContainerLowest
    border.width: 1
    border.color: Qt.alpha(Theme.outline, 0.5)
}
