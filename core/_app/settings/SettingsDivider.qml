import QtQuick
import QtQuick.Layouts
import Velmar.Theme

Rectangle {
    Layout.fillWidth: true
    implicitHeight: 2
    color: Theme.surfaceContainerHighest
}
