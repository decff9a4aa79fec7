import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Cards

// The receipts' footer: the identifiers, the help line and "Me ajuda".
Rectangle {
    id: root
    property string transactionLine
    property string identifierLine
    signal helpRequested()
    height: footer.implicitHeight + 40
    radius: 16
    color: Theme.surfaceContainerHigh
    Column {
        id: footer
        x: 20; y: 20
        width: parent.width - 40
        spacing: 4
        VText { visible: root.transactionLine !== ""; width: parent.width; text: root.transactionLine; font.bold: true; color: Theme.onPrimaryContainer }
        VText { visible: root.identifierLine !== ""; width: parent.width; text: root.identifierLine; color: Theme.outline }
        Item { width: 1; height: 6 }
        VText { width: parent.width; text: "Estamos aqui para ajudar se você tiver alguma dúvida."; color: Theme.outline; maxLines: 3 }
        Item { width: 1; height: 6 }
        CardFilter { title: "Me ajuda"; icon: "EvaIcons.questionMarkCircleOutline"; tapAction: () => root.helpRequested() }
    }
}
