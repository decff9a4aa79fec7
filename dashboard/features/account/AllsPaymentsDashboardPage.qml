import QtQuick

// The account's payments page has no content yet: an empty box.
Item {
    objectName: "allsPaymentsDashboardPage"
}
