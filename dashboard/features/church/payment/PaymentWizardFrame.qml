import QtQuick
import Velmar.Presenter
import Velmar.Dashboard.Routers
import Velmar.Theme

// The frame of a payment-account step: the step markers as the app bar's title, the help
// button (all but the bank step), a centred scrolling column and, when given, "Continuar" below.
VScaffold {
    id: frame
    property int step: 1
    property bool helpButton: true
    property string buttonLabel: "Continuar"
    property bool showsButton: true
    default property alias items: column.data
    signal pressed()

    appBar: VAppBar {
        centerTitle: !frame.helpButton
        titleItem: Component {
            Item {
                implicitHeight: markers.implicitHeight
                IndicateColorProgressWidget { id: markers; anchors.centerIn: parent; step: frame.step }
            }
        }
        VButton {
            visible: frame.helpButton
            leadingIcon: "EvaIcons.questionMarkCircleOutline"
            primary: false
            onClicked: Router.push("/suporte/home")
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
                width: Math.min(600, scroll.width - 48)
                x: (parent.width - width) / 2
                spacing: 16
            }
        }
    }
    bottomBar: frame.showsButton ? bar : null
    VBottomAppBar {
        id: bar
        visible: frame.showsButton
        padding: 20
        VButton {
            objectName: "stepButton"
            width: parent ? parent.width : implicitWidth
            label: frame.buttonLabel
            onClicked: frame.pressed()
        }
    }
}
