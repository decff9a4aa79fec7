import QtQuick
import Velmar.Theme

// The colours of a transaction's tone ("success", "error", "warning"). No property name may start
// with "on": QML reads such a name as a signal handler and the colour stays black.
QtObject {
    property string tone: "warning"
    readonly property color container: tone === "success" ? Theme.successContainer
                                     : tone === "error" ? Theme.errorContainer : Theme.warningContainer
    readonly property color contentColor: tone === "success" ? Theme.onSuccessContainer
                                       : tone === "error" ? Theme.onErrorContainer : Theme.onWarningContainer
    readonly property color tint: Qt.alpha(container, 0.4)
}
