import QtQuick
import Velmar.Theme

// The colours of a transaction's tone ("success", "error", "warning"). No property name may start
// with "on": QML reads such a name as a signal handler and the colour stays black.
QtObject {
    property string tone: "warning"
    readonly property color container: tone === "success" ? Theme.greenColorContainer
                                     : tone === "error" ? Theme.errorContainer : Theme.alertColorContainer
    readonly property color contentColor: tone === "success" ? Theme.onGreenColorContainer
                                       : tone === "error" ? Theme.onErrorContainer : Theme.onAlertColorContainer
    readonly property color tint: Qt.alpha(container, 0.4)
}
