import QtQuick
import Velmar.Presenter
import Velmar.Theme

// The frame of a church registration step: the four step markers as the app bar's title, a
// centred column at most 550 wide, and the primary button in the bottom bar.
VScaffold {
    id: frame
    property int step: 1
    property string buttonLabel: "Continuar"
    property bool buttonEnabled: true
    property string note
    default property alias items: column.data
    signal pressed()

    // Enter in a step's field moves on as the button would, while the button may be pressed.
    function submit() { if (buttonEnabled) pressed() }

    appBar: VAppBar {
        centerTitle: true
        // The bar hands its title a row-wide slot; the markers sit in its middle.
        titleItem: Component {
            Item {
                implicitHeight: markers.implicitHeight
                IndicateColorProgressWidget { id: markers; anchors.centerIn: parent; step: frame.step }
            }
        }
    }
    body: VScrollView {
        id: scroll
        padding: 0
        Item {
            width: scroll.width
            height: column.implicitHeight + 48
            Column {
                id: column
                y: 24
                width: Math.min(550, scroll.width - 48)
                x: (parent.width - width) / 2
                spacing: 16
            }
        }
    }
    bottomBar: VBottomAppBar {
        implicitHeight: frame.note === "" ? 96 : 124
        Column {
            anchors.fill: parent
            anchors.margins: 20
            spacing: 8
            VButton {
                objectName: "stepButton"
                width: parent.width
                label: frame.buttonLabel
                enabled: frame.buttonEnabled
                onClicked: frame.pressed()
            }
            VText {
                visible: frame.note !== ""
                width: parent.width
                text: frame.note
                textAlign: Text.AlignHCenter
                font.pixelSize: VType.bodySmall
            }
        }
    }
}
