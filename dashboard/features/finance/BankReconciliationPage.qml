import QtQuick
import Velmar.Presenter.Pages

// The bank reconciliation is not available yet.
SoonPage {
    objectName: "bankReconciliationPage"
}
