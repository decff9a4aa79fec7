import QtQuick
import Velmar.Presenter.Components
import Velmar.Theme

// A QR code for a text, with the light margin readers need; sharp at any size.
QrCodeView {
    implicitWidth: 200
    implicitHeight: 200
    color: "black"
    background: "white"
}
