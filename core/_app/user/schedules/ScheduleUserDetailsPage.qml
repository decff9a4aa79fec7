import QtQuick
import Velmar.Presenter

// A schedule's details: an app bar without a title and nothing else yet.
VScaffold {
    objectName: "scheduleUserDetailsPage"
    property var params
    property var record
    property var query
    appBar: VAppBar {}
    body: Item {}
}
