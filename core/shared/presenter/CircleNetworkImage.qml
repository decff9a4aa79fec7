import QtQuick
import Velmar.Presenter

// A network picture cropped to cover and cut to a circle; `fallback` shows when it cannot be
// loaded.
ImageNetwork {
    property Component fallback
    round: true
    errorBuilder: fallback
}
