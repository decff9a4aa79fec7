import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Finance

// A report card of blocks with a thin divider between them; `rows` are the state's rows and
// `block` draws one (a ReportBlock).
FinanceCard {
    id: card
    property var rows: []
    property Component block

    VText { visible: card.rows.length === 0; text: "Nenhum item encontrado"; color: Theme.onSurfaceVariant }
    Repeater {
        model: card.rows
        delegate: card.block
    }
}
