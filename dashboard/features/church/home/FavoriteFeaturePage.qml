import QtQuick

// A pinned feature's page inside the church home: its route's page, opened for this church.
Loader {
    id: root
    property string pageUrl
    // What the feature's route gives its page (the path parameters it declares; never a record).
    property var inputs: ({})
    Component.onCompleted: if (pageUrl !== "") setSource(pageUrl, inputs)
}
