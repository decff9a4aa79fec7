import QtQuick
import QtQuick.Layouts
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Pages
import Velmar.App.Support

// The assistant's answer to the search text, once it is there; nothing below 15 characters.
Item {
    id: root
    property string query
    objectName: "aiSearchCard"
    implicitHeight: card.shown ? box.implicitHeight + 16 : 0
    visible: card.shown

    AiSearchCardController { id: card; query: root.query }

    Rectangle {
        id: box
        width: parent.width
        implicitHeight: inner.implicitHeight + 40
        radius: 16
        color: Theme.tertiaryContainer
        RowLayout {
            id: inner
            x: 20; y: 20
            width: parent.width - 40
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 8
                RowLayout {
                    spacing: 8
                    MaterialGlyph { name: "auto_awesome"; color: Theme.onTertiaryContainer }
                    VText { objectName: "aiCardHeading"; Layout.fillWidth: true; text: card.heading; maxLines: 2
                            color: Theme.onTertiaryContainer; font.pixelSize: VType.titleMedium; font.bold: true }
                }
                CardLoadingPage { visible: !card.hasAnswer; Layout.fillWidth: true; implicitWidth: 0; implicitHeight: 48; theme: 6 }
                VText { objectName: "aiCardAnswer"; visible: card.hasAnswer; Layout.fillWidth: true; text: card.answer; maxLines: 2
                        color: Theme.onSurfaceVariant; font.pixelSize: VType.titleMedium }
            }
            MaterialGlyph { name: "chevron_right"; color: Theme.onTertiaryContainer }
        }
        TapTarget {
            enabled: card.hasAnswer
            keepsPress: true
            radius: parent.radius + 3
            onActivated: Navigation.push("/suporte/ai/nerio/answer", card.answer)
        }
    }
}
