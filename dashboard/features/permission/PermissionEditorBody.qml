import QtQuick
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Dashboard.Permission
import Velmar.Theme

// The body both editing pages share: the header card, one card per working record, the
// floating "add" button and the review bar while something changed.
VScaffold {
    id: scaffold
    required property var editor
    property string pageTitle
    property string caption
    property string addLabel
    property string reviewLabel
    property Component sheet
    property string sheetTitle
    property bool editable: true
    property Component notice
    property Component appBarActions

    function openReview() {
        editor.openReview()
        editor.sheetOpen = true
        VModal.openModalPage(sheet, { editor: editor, cardTitle: sheetTitle }, function () { scaffold.editor.sheetOpen = false })
    }

    appBar: VAppBar {
        title: scaffold.pageTitle
        Loader { sourceComponent: scaffold.appBarActions }
    }
    body: VScrollView {
        ColumnLayout {
            x: 16
            width: parent.width - 32
            spacing: 16
            Item { implicitHeight: 0 }
            PermissionHeaderCard { Layout.fillWidth: true; icon: scaffold.editor.icon; caption: scaffold.caption; title: scaffold.editor.title }
            Loader { Layout.fillWidth: true; active: !!scaffold.notice; sourceComponent: scaffold.notice }
            Repeater {
                model: scaffold.editable ? scaffold.editor.rows : null
                delegate: PermissionCard {
                    required property int index
                    required property var model
                    Layout.fillWidth: true
                    name: model.name
                    rights: [model.read, model.create, model.update, model.remove]
                    onChipToggled: (right, selected) => scaffold.editor.setChip(index, right, selected)
                }
            }
            Item { implicitHeight: 86 }
        }
    }
    floatingActionButton: VButton {
        objectName: "addButton"
        visible: scaffold.editable
        label: scaffold.addLabel
        leadingIcon: "EvaIcons.plus"
        onClicked: scaffold.editor.addFromPicker()
    }
    bottomBar: Rectangle {
        objectName: "reviewBar"
        visible: scaffold.editable && scaffold.editor.changed
        implicitHeight: visible ? 72 : 0
        color: Theme.surface
        VButton {
            anchors.centerIn: parent
            width: Math.min(parent.width - 32, 480)
            label: scaffold.reviewLabel
            onClicked: scaffold.openReview()
        }
    }
}
