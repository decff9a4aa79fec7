import QtQuick
import QtQuick.Controls

// The 26 by 26 upload spinner.
BusyIndicator {
    property color color
    implicitWidth: 26
    implicitHeight: 26
    running: visible
}
