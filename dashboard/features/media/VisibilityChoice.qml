import QtQuick
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Dashboard.Media
import Velmar.Theme

// "Visibilidade" and its dropdown: "Público" (true) or "Privado" (false).
ColumnLayout {
    id: root
    required property MediaFormPage form
    Layout.fillWidth: true
    spacing: 8
    VText { text: "Visibilidade"; font.bold: true; font.pixelSize: VType.titleMedium; color: Theme.onSurface }
    VDropdown {
        objectName: "visibilityField"
        Layout.fillWidth: true
        items: [{ value: "true", label: "Público" }, { value: "false", label: "Privado" }]
        value: root.form.values.visibility ? "true" : "false"
        onChanged: (v) => root.form.edit("visibility", v === "true")
    }
}
