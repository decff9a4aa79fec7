import QtQuick

// A pinned feature's page inside the church home: its route's page, opened for this church.
Loader {
    id: root
    property string pageUrl
    property var routeParams: ({})
    Component.onCompleted: if (pageUrl !== "") setSource(pageUrl, { params: routeParams, record: undefined, query: ({}) })
}
