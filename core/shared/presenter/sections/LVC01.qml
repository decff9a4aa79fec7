pragma ComponentBehavior: Bound
import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Pages
import Velmar.Presenter.Sections

// Churches the user can explore: a placeholder while loading, an invitation when none came.
Item {
    id: root
    property var modules: []
    implicitWidth: 400
    implicitHeight: !controller.loaded ? placeholder.implicitHeight
                  : controller.churches.length === 0 ? empty.height
                  : list.implicitHeight

    LVC01State { id: controller }
    function go(navigation) { if (navigation.location) Navigation.push(navigation.location, navigation.record) }
    Component.onCompleted: controller.load()

    CardLoadingPage {
        id: placeholder
        visible: !controller.loaded
        theme: 5
        width: root.width
        height: visible ? implicitHeight : 0
    }

    Rectangle {
        id: empty
        objectName: "churchesEmpty"
        visible: controller.loaded && controller.churches.length === 0
        x: 24
        width: root.width - 48
        height: emptyColumn.implicitHeight + 40
        radius: 16
        color: "transparent"
        border.width: 1
        border.color: Theme.outlineVariant
        Column {
            id: emptyColumn
            x: 20; y: 20
            width: parent.width - 40
            spacing: 16
            VText {
                width: parent.width
                text: "Ops! Não encontramos nenhuma igreja nesse endereço. Mas você pode explorar todas as igrejas disponíveis ou até compartilhar nosso app com a sua igreja local. Vamos juntos espalhar essa conexão!"
                font.pixelSize: VType.bodyMedium
                color: Theme.onSurface
            }
            Flow {
                width: parent.width
                spacing: 12
                VButton {
                    label: "Explorar outros lugares"
                    onClicked: { SectionSettings.clearAddress(); Navigation.go("/") }
                }
                VButton {
                    label: "Compartilhar app"
                    onClicked: Navigation.push("/app/indicate")
                }
            }
        }
    }

    Column {
        id: list
        visible: controller.loaded && controller.churches.length > 0
        width: root.width
        Repeater {
            model: controller.churches
            delegate: CardChurchHorizontal {
                required property var modelData
                required property int index
                width: list.width
                church: modelData
                onChosen: root.go(controller.open(index, modelData.id || ""))
            }
        }
    }
}
