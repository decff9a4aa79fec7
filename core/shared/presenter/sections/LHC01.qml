import QtQuick

// A code the service sends that draws nothing here.
Item {
    property var modules: []
    implicitWidth: 0
    implicitHeight: 0
}
