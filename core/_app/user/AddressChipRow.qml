import QtQuick
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Presenter.Cards
import Velmar.Theme

// A field of an address form with its "Não tem" chip; the field is disabled while chosen.
RowLayout {
    id: row
    property string label
    property string field
    property string value
    property bool chosen
    property var form
    signal toggled()
    Layout.fillWidth: true
    spacing: 8
    VTextField {
        Layout.fillWidth: true
        labelText: row.label
        text: row.value
        enabled: !row.chosen
        onChanged: (t) => row.form.editField(row.field, t)
    }
    CardFilter {
        objectName: row.field + "None"
        Layout.alignment: Qt.AlignVCenter
        title: "Não tem"
        selected: row.chosen
        tapAction: () => row.toggled()
    }
}
