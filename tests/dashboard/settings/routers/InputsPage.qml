import QtQuick

// A page of the view tests that declares every kind of route input, to read back what it got.
Item {
    objectName: "inputsPage"
    required property var record
    required property var query
    required property string nivel
    // Given by its route row, as the placeholder page's, so the tests read one name.
    property string routeName

    Text { objectName: "inputsShown"; text: "nível " + parent.nivel }
}
