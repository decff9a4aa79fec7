import QtQuick
import Velmar.Presenter.Pages

// The bank reconciliation is not available yet.
SoonPage {
    objectName: "bankReconciliationPage"
    required property var params
    required property var record
    required property var query
}
