import QtQuick

// One entry of an options sheet.
QtObject {
    property string label
    property string icon
    signal tap()
}
