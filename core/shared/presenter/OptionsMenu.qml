import QtQuick
import Velmar.Presenter

// One entry of an options sheet.
QtObject {
    property string label
    property string icon             // a VIcon name ("share") or an image URL
    signal tap()
}
