import QtQuick
import Velmar.Theme

// A required field's green dot, an optional field's red one.
Rectangle {
    property bool required: false
    width: 16
    height: 16
    radius: 8
    color: required ? Theme.success : Theme.error
}
