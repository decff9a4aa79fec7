import QtQuick
import Velmar.Presenter

// `child` while `shown`, else `replacement`; the hidden side is not built.
Loader {
    property bool shown: true
    property Component child
    property Component replacement
    sourceComponent: shown ? child : replacement
}
