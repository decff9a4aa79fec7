import QtQuick
import QtQuick.Controls
import Velmar.Presenter
import Velmar.Theme

// The account pages' help in their app bar: the question mark in a circle, to the support home.
ToolButton {
    objectName: "helpButton"
    ToolTip.text: "Ajuda"
    ToolTip.visible: hovered
    contentItem: VIcon { name: "EvaIcons.questionMarkCircleOutline"; size: 22; color: Theme.onSurface }
    onClicked: Navigation.push("/suporte/home")
}
