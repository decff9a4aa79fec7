import QtQuick
import QtQuick.Templates as T
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Home

// "Lançamentos": the product's latest launched features; nothing at all while there are none.
Column {
    id: root
    objectName: "recentFeatures"
    spacing: 12
    visible: launches.items.length > 0
    height: visible ? implicitHeight : 0

    RecentFeaturesCardsState { id: launches }
    Component.onCompleted: launches.loadRecentFeatures()

    VText { text: "Lançamentos"; color: Theme.onSurface; font.pixelSize: VType.titleLarge; font.bold: true }
    ListView {
        id: strip
        objectName: "launchStrip"
        width: root.width
        height: tallest
        orientation: ListView.Horizontal
        spacing: 16
        clip: true
        model: launches.items
        boundsBehavior: Flickable.StopAtBounds
        property real tallest: 150
        T.ScrollBar.horizontal: VScrollBar { policy: T.ScrollBar.AsNeeded }
        delegate: RecentFeatureCard {
            required property var modelData
            item: modelData
            height: strip.tallest
            onNaturalHeightChanged: if (naturalHeight > strip.tallest) strip.tallest = naturalHeight
        }
    }
}
