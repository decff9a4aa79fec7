import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Presenter.Pages
import Velmar.Theme
import Velmar.Dashboard.People

// "Resultados": the service's verdict on one import, totals first, then the lines by outcome.
Item {
    id: page
    objectName: "resultImportPeoplePage"
    required property var record

    ResultImportPeoplePageController { id: ctrl; record: page.record }

    component LinesCard: Rectangle {
        id: box
        property string title
        property var lines
        Layout.fillWidth: true
        implicitHeight: inner.implicitHeight + 32
        radius: 16
        color: Theme.surfaceContainer
        ColumnLayout {
            id: inner
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 8
            VText { text: box.title; font.bold: true; font.pixelSize: VType.titleMedium; color: Theme.onSurface }
            Repeater {
                model: box.lines
                delegate: ColumnLayout {
                    id: line
                    required property var model
                    Layout.fillWidth: true
                    spacing: 2
                    VText { text: line.model.title; font.bold: true; color: Theme.onSurface }
                    VText { Layout.fillWidth: true; text: line.model.message; font.pixelSize: VType.bodySmall; color: Theme.onSurfaceVariant }
                }
            }
        }
    }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar { title: "Resultados" }
        body: VScrollView {
            id: scroll
            ColumnLayout {
                x: 16
                width: scroll.width - 32
                spacing: 16
                Item { implicitHeight: 4 }
                QzGrid {
                    objectName: "importTotals"
                    Layout.fillWidth: true
                    breakpoints: [350, 1000, 1001]
                    horizontalSpacing: 16
                    verticalSpacing: 16
                    Repeater {
                        model: ctrl.totals
                        delegate: Rectangle {
                            id: total
                            required property var modelData
                            implicitHeight: 96
                            radius: 16
                            color: Theme.surfaceContainer
                            Column {
                                x: 16
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 4
                                VText { text: total.modelData.title; font.bold: true; color: Theme.onSurface }
                                VText { text: total.modelData.value; font.bold: true; font.pixelSize: VType.headlineMedium; color: Theme.onSurface }
                            }
                        }
                    }
                }
                LinesCard { objectName: "successLines"; title: "Linhas com sucesso"; lines: ctrl.successLines }
                LinesCard { objectName: "incompleteLines"; title: "Linhas incompletas"; lines: ctrl.incompleteLines }
                LinesCard { objectName: "errorLines"; title: "Linhas com erro"; lines: ctrl.errorLines }
                Item { implicitHeight: 24 }
            }
        }
    }
}
