import QtQuick
import Velmar.Presenter

// The 26 by 26 upload spinner.
VBusyIndicator {
    implicitWidth: 26
    implicitHeight: 26
    running: visible
}
