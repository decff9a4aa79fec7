import QtQuick

// The account's payments page has no content yet: an empty box.
Item {
    objectName: "allsPaymentsDashboardPage"
    property var params: ({})
    property var record
    property var query: ({})
}
