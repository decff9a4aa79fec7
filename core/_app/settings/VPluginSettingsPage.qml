import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Theme
import Velmar.Presenter
import Velmar.App.Settings

// "/app/settings": theme colour and mode, extras, text size, app and platform rows.
VScaffold {
    id: page
    objectName: "settingsPage"

    SettingsPageController { id: ctl }

    backgroundColor: Theme.surfaceContainerHighest
    appBar: VAppBar {
        title: "Configurações"
        backgroundColor: "transparent"
        ToolButton {
            objectName: "helpAction"
            visible: ctl.signedIn
            contentItem: VIcon { name: "EvaIcons.questionMarkCircleOutline"; size: 22 }
            onClicked: Navigation.push("/suporte/home")
        }
    }

    body: VScrollView {
        id: scroll
        ColumnLayout {
            width: parent.width
            spacing: 16

            ColumnLayout {
                Layout.fillWidth: true
                Layout.margins: 16
                spacing: 16

                VText { text: "Tema"; font.bold: true; font.pixelSize: 18 * Theme.fontScale; color: Theme.primary }

                ListView {
                    id: colorStrip
                    objectName: "colorStrip"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 120
                    orientation: ListView.Horizontal
                    spacing: 12
                    clip: true
                    model: ctl.colors
                    delegate: Rectangle {
                        id: colorCard
                        required property var modelData
                        required property int index
                        readonly property var scheme: { Theme.dark; return ctl.previewColors(index) }
                        readonly property bool selected: ctl.selectedColor === index
                        objectName: "colorCard" + index
                        width: 110
                        height: 116
                        radius: 16
                        color: scheme.surface
                        border.width: 1
                        border.color: scheme.primary
                        Column {
                            x: 12; y: 14
                            spacing: 6
                            Rectangle { width: 70; height: 4; radius: 2; color: colorCard.scheme.onSurface }
                            Rectangle { width: 35; height: 4; radius: 2; color: colorCard.scheme.onSurface }
                            Rectangle { width: 55; height: 4; radius: 2; color: colorCard.scheme.onSurface }
                            Item { width: 1; height: 4 }
                            Rectangle { width: 55; height: 12; radius: 6; color: colorCard.scheme.primaryContainer }
                            Rectangle { width: 55; height: 12; radius: 6; color: colorCard.scheme.secondaryContainer }
                            Rectangle {
                                width: 34; height: 20; radius: 10
                                color: colorCard.scheme.primary
                                VIcon {
                                    anchors.centerIn: parent
                                    visible: colorCard.selected
                                    name: "EvaIcons.checkmarkOutline"
                                    size: 14
                                    color: colorCard.scheme.onPrimary
                                }
                            }
                        }
                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: ctl.chooseColor(colorCard.index)
                        }
                        KeyTapTarget {
                            radius: 19
                            onActivated: ctl.chooseColor(colorCard.index)
                            onActiveFocusChanged: if (activeFocus) colorStrip.positionViewAtIndex(colorCard.index, ListView.Contain)
                        }
                    }
                }

                ListView {
                    objectName: "themeModes"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 48
                    orientation: ListView.Horizontal
                    spacing: 12
                    clip: true
                    model: [
                        { label: "Claro", icon: "EvaIcons.sunOutline", mode: "light" },
                        { label: "Escuro", icon: "EvaIcons.moonOutline", mode: "dark" },
                        { label: "Auto", icon: "EvaIcons.smartphoneOutline", mode: "system" }
                    ]
                    delegate: Rectangle {
                        id: modeCard
                        required property var modelData
                        readonly property bool selected: ctl.themeMode === modelData.mode
                        objectName: "themeMode_" + modelData.mode
                        width: modeRow.implicitWidth + 32
                        height: 44
                        radius: 22
                        color: selected ? Theme.primary : "transparent"
                        border.width: selected ? 0 : 1
                        border.color: Theme.primary
                        Row {
                            id: modeRow
                            anchors.centerIn: parent
                            spacing: 8
                            VIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                name: modeCard.modelData.icon
                                size: 18
                                color: modeCard.selected ? Theme.onPrimary : Theme.primary
                            }
                            VText {
                                anchors.verticalCenter: parent.verticalCenter
                                text: modeCard.modelData.label
                                color: modeCard.selected ? Theme.onPrimary : Theme.primary
                            }
                        }
                        TapTarget { keepsPress: true; radius: 25; onActivated: ctl.chooseThemeMode(modeCard.modelData.mode) }
                    }
                }

                SettingsBox {
                    title: "Adicionais"
                    SettingsMenuItem {
                        icon: "EvaIcons.wifiOffOutline"
                        title: "Economia de dados"
                        description: "Reduza o consumo de dados desativando a exibição de algumas imagens em áreas específicas do app."
                        trailing: Switch {
                            objectName: "dataSavingSwitch"
                            checked: ctl.dataSavingMode
                            onToggled: ctl.setDataSavingMode(checked)
                        }
                        onTapped: ctl.setDataSavingMode(!ctl.dataSavingMode)
                    }
                    SettingsDivider {}
                    SettingsMenuItem {
                        icon: "EvaIcons.colorPaletteOutline"
                        title: "Utilizar cor da igreja no app"
                        description: "Ative para aplicar a cor predominante da sua igreja no app, substituindo o tema padrão."
                        trailing: Switch {
                            checked: ctl.dynamicColor
                            onToggled: ctl.setDynamicColor(checked)
                        }
                        onTapped: ctl.setDynamicColor(!ctl.dynamicColor)
                    }
                    SettingsDivider {}
                    SettingsMenuItem {
                        icon: "EvaIcons.layoutOutline"
                        title: "Exibir múltiplas igrejas"
                        description: "Ative para mostrar uma barra lateral com todas as igrejas disponíveis em telas maiores, caso tenha acesso a mais de uma igreja."
                        trailing: Switch {
                            checked: ctl.showOtherChurches
                            onToggled: ctl.setShowOtherChurches(checked)
                        }
                        onTapped: ctl.setShowOtherChurches(!ctl.showOtherChurches)
                    }
                }

                SettingsBox {
                    title: "Acessibilidade"
                    SettingsMenuItem {
                        icon: "EvaIcons.textOutline"
                        title: "Tamanho da fonte"
                        description: ctl.fontSizeDescription
                        trailing: ComboBox {
                            id: sizeBox
                            objectName: "fontSizeBox"
                            model: ctl.fontSizes
                            textRole: "label"
                            currentIndex: ctl.fontSizeIndex
                            implicitWidth: 170
                            // The list paints with the theme's own surface, so its text reads in both modes.
                            popup.background: Rectangle {
                                objectName: "fontSizeListBackground"
                                color: Theme.surfaceContainerHigh
                                radius: 4
                            }
                            delegate: ItemDelegate {
                                id: sizeOption
                                focusPolicy: Qt.StrongFocus
                                required property var modelData
                                required property int index
                                width: sizeBox.width
                                contentItem: Text {
                                    objectName: "fontSizeOption"
                                    text: sizeOption.modelData.label
                                    font.pixelSize: 14 * sizeOption.modelData.scale
                                    color: Theme.onSurface
                                }
                                highlighted: sizeBox.highlightedIndex === sizeOption.index
                            }
                            onActivated: (index) => ctl.chooseFontSize(ctl.fontSizes[index].name)
                        }
                    }
                }

                SettingsBox {
                    title: "Aplicativo"
                    SettingsMenuItem {
                        icon: "EvaIcons.infoOutline"
                        title: "Sobre o aplicativo"
                        onTapped: Navigation.push("/app/about")
                    }
                    SettingsDivider {}
                    SettingsMenuItem {
                        icon: "EvaIcons.shieldOutline"
                        title: "Segurança"
                        onTapped: Navigation.push("/app/security")
                    }
                    SettingsDivider { visible: ctl.signedIn }
                    SettingsMenuItem {
                        objectName: "bugReportRow"
                        visible: ctl.signedIn
                        icon: "EvaIcons.alertTriangleOutline"
                        title: "Feedback / Relatar bug"
                        onTapped: ctl.startBugReport()
                    }
                    SettingsDivider { visible: ctl.appPermissionsAvailable }
                    SettingsMenuItem {
                        objectName: "appPermissionsRow"
                        visible: ctl.appPermissionsAvailable
                        icon: "EvaIcons.optionsOutline"
                        title: "Permissões do app"
                        external: true
                        onTapped: ctl.openAppPermissions()
                    }
                }

                SettingsBox {
                    title: "Plataforma"
                    SettingsMenuItem {
                        objectName: "helpCentreRow"
                        visible: ctl.signedIn
                        icon: "EvaIcons.questionMarkCircleOutline"
                        title: "Central de ajuda"
                        onTapped: Navigation.push("/suporte/home")
                    }
                    SettingsDivider { visible: ctl.signedIn }
                    SettingsMenuItem {
                        icon: "EvaIcons.fileTextOutline"
                        title: "Termos de uso"
                        external: true
                        onTapped: ctl.openTransparency()
                    }
                    SettingsDivider {}
                    SettingsMenuItem {
                        icon: "EvaIcons.lockOutline"
                        title: "Política de privacidade"
                        external: true
                        onTapped: ctl.openTransparency()
                    }
                }
                Item { Layout.preferredHeight: 38 }
            }
        }
    }
}
