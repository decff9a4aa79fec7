import QtQuick
import Velmar.Presenter

// One entry of an options sheet.
QtObject {
    property string label
    property string icon
    signal tap()
}
