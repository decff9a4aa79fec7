import QtQuick
import Velmar.App.Auth
import Velmar.Presenter
import Velmar.Theme

// The frame of a wizard step: the step indicator as the app bar's title, the content at most
// 550 wide, and the primary button in the bottom bar.
VScaffold {
    id: frame
    property int step: 1
    property string buttonLabel: "Próximo"
    property bool buttonEnabled: true
    default property alias items: column.items
    signal pressed()

    appBar: VAppBar {
        centerTitle: true
        titleItem: Component { StepIndicator { step: frame.step } }
    }
    body: AuthColumn { id: column; maxWidth: 550 }
    bottomBar: VBottomAppBar {
        padding: 24
        VButton {
            objectName: "stepButton"
            width: parent ? parent.width : implicitWidth
            label: frame.buttonLabel
            enabled: frame.buttonEnabled
            onClicked: frame.pressed()
        }
    }
}
