pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Presenter.Components
import Velmar.Presenter.Inputs
import Velmar.Theme

// The international phone field: the country chosen in a searchable list, the number laid out
// while it is typed. phoneChanged() reports every change with the number in international form.
Item {
    id: root
    property alias labelText: field.labelText
    property alias hintText: field.hintText
    property alias errorText: field.errorText
    property alias labelFloats: field.labelFloats
    readonly property alias input: field.input
    property alias region: phoneState.region
    // Read through, not bound: a page's phoneChanged handler reads them before any binding on
    // the same change has been brought up to date.
    readonly property alias text: phoneState.text
    // "+5511987654321" while the number is valid for the country; "" otherwise.
    readonly property alias international: phoneState.international
    readonly property alias valid: phoneState.valid
    // The chosen country's dialling code, without "+".
    readonly property alias callingCode: phoneState.callingCode
    signal phoneChanged(string international, bool valid)
    // Enter in the number, as in any one-line house field.
    signal fieldSubmitted(string text)

    // Starts from a phone as the service stores it.
    function setPhone(stored) { phoneState.setPhone(stored || "") }

    implicitWidth: 320
    implicitHeight: row.implicitHeight

    PhoneFieldState {
        id: phoneState
        onChanged: root.phoneChanged(international, valid)
    }

    RowLayout {
        id: row
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 8
        Button {
            objectName: "phoneCountry"
            flat: true
            // Centred on the number's box, not on the field: an error line under the box
            // would pull the button down.
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: Math.max(0, (field.boxHeight - height) / 2)
            font.bold: true
            text: (phoneState.country.flag || "") + " +" + (phoneState.country.callingCode || "") // qmllint disable type
            onClicked: countries.open()
        }
        VTextField {
            id: field
            objectName: "phoneNumber"
            Layout.fillWidth: true
            hintText: "(00) 0000 0000"
            maxLength: phoneState.maxLength
            counterText: ""
            inputMethodHints: Qt.ImhDialableCharactersOnly
            text: phoneState.text
            editFilter: (previous, typed, cursor) => phoneState.edit(previous, typed, cursor)
            onChanged: (t) => phoneState.text = t
            onFieldSubmitted: (t) => root.fieldSubmitted(t)
        }
    }

    PickerDialog {
        id: countries
        parent: Overlay.overlay
        width: Math.min(parent ? parent.width - 32 : 360, 420)
        height: Math.min(parent ? parent.height - 64 : 480, 560)
        onOpened: { search.text = ""; search.forceActiveFocus() }
        contentItem: ColumnLayout { // qmllint disable deferred-property-id
            spacing: 8
            TextField {
                id: search
                objectName: "countrySearch"
                Layout.fillWidth: true
                placeholderText: "Buscar país"
            }
            ListView {
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                model: phoneState.searchCountries(search.text)
                delegate: ItemDelegate {
                    required property var modelData
                    focusPolicy: Qt.StrongFocus
                    width: ListView.view.width
                    text: modelData.flag + "  " + modelData.name + "  +" + modelData.callingCode
                    highlighted: modelData.code === phoneState.region
                    onClicked: { phoneState.region = modelData.code; countries.close() }
                }
            }
        }
    }
}
