import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Finance

// A report card of blocks with a thin divider between them; `rows` are the state's rows and
// `block` draws one (it reads `row`).
FinanceCard {
    id: card
    property var rows: []
    property Component block

    VText { visible: card.rows.length === 0; text: "Nenhum item encontrado"; color: Theme.onSurfaceVariant }
    Repeater {
        model: card.rows
        Column {
            id: entry
            required property var modelData
            required property int index
            width: card.width - 2 * card.padding
            spacing: 8
            Loader {
                width: parent.width
                sourceComponent: card.block
                property var row: entry.modelData
            }
            Rectangle { width: parent.width; height: 1; color: Theme.outlineVariant; visible: entry.index < card.rows.length - 1 }
        }
    }
}
