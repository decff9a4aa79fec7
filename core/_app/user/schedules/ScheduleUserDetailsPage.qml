import QtQuick
import Velmar.Presenter

// A schedule's details: an app bar without a title and nothing else yet.
VScaffold {
    objectName: "scheduleUserDetailsPage"
    appBar: VAppBar {}
    body: Item {}
}
