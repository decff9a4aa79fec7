import QtQuick
import Velmar.Presenter

// A network picture cut round; `fallback` shows when it cannot be loaded.
ImageNetwork {
    property Component fallback
    round: true
    errorBuilder: fallback
}
