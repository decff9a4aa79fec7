import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Dashboard.Church.Profile
import Velmar.Theme

// "Complementares" of the church profile frame, also "/igreja/:churchId/profile/complementar".
Item {
    id: page
    objectName: "editComplementarDataPage"
    readonly property alias controller: ctl

    EditComplementarDataPageController { id: ctl }
    Component.onCompleted: ctl.initState()

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar { title: "Dados complementares" }
        body: VScrollView {
            ColumnLayout {
                x: Math.max(24, (parent.width - width) / 2)
                width: Math.min(parent.width - 48, 640)
                spacing: 12
                Item { implicitHeight: 8 }

                Heading { title: "Vídeo Institucional"; text: "Sua igreja tem um vídeo de apresentação? Você pode inserir o link abaixo para exibir aos membros e visitantes." }
                VTextField {
                    objectName: "videoField"
                    Layout.fillWidth: true
                    labelText: "Link do YouTube (Opcional)"; maxLength: 64
                    inputMethodHints: Qt.ImhUrlCharactersOnly
                    text: ctl.video; errorText: ctl.videoError
                    onChanged: (t) => ctl.editVideo(t)
                }

                Heading { title: "Cor principal da igreja"; text: "A cor selecionada será a cor principal do site e do aplicativo da igreja. Quando alguém acessar sua igreja, essa será a cor que verá." }
                ListView {
                    objectName: "colourRow"
                    Layout.fillWidth: true
                    implicitHeight: 45
                    orientation: ListView.Horizontal
                    spacing: 6
                    clip: true
                    // By count, as the characteristics below: a choice hands out new discs.
                    model: ctl.colours.length
                    delegate: Rectangle {
                        id: swatch
                        required property int index
                        readonly property var entry: ctl.colours[index]
                        objectName: "colour-" + index
                        width: 45; height: 45; radius: 22.5
                        color: swatch.entry.colour
                        VIcon {
                            anchors.centerIn: parent
                            visible: swatch.entry.selected
                            name: "EvaIcons.checkmark"
                            color: "white"
                        }
                        TapTarget { keepsPress: true; radius: 25.5; onActivated: ctl.chooseColour(swatch.index) }
                    }
                }

                Heading { title: "Categoria"; text: "Escolha a categoria que melhor representa sua igreja." }
                VDropdown {
                    objectName: "categoryField"
                    Layout.fillWidth: true
                    hintText: "Selecione uma categoria"
                    items: ctl.categoryOptions
                    value: ctl.category
                    onChanged: (v) => ctl.category = v
                }

                Heading { title: "Características"; text: "Selecione as características da sua igreja para ajudar as pessoas a encontrá-la com base em critérios específicos." }
                Flow {
                    Layout.fillWidth: true
                    spacing: 8
                    // By count: a toggle hands out new chips, and rebuilt buttons would drop the
                    // keys the toggled one held.
                    Repeater {
                        model: ctl.featureChips.length
                        VButton {
                            required property int index
                            readonly property var entry: ctl.featureChips[index]
                            objectName: "feature-" + index
                            minimumHeight: 36
                            label: entry.label
                            primary: entry.selected
                            outlined: !entry.selected
                            leadingIcon: entry.selected ? "EvaIcons.checkmark" : ""
                            onClicked: ctl.toggleFeature(entry.name)
                        }
                    }
                }

                Heading { title: "Tags"; text: "Adicione hashtags relevantes para sua igreja. Isso ajudará as pessoas a encontrarem sua igreja mais facilmente em buscas." }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8
                    VTextField {
                        id: tagField
                        objectName: "tagField"
                        Layout.fillWidth: true
                        hintText: "Adicione uma tag"; maxLength: 32; counterText: ""
                        text: ctl.tagInput; errorText: ctl.tagError
                        onChanged: (t) => ctl.editTag(t)
                        onFieldSubmitted: ctl.addTag()
                    }
                    VButton { objectName: "addTag"; Layout.alignment: Qt.AlignTop; label: "+"; onClicked: ctl.addTag() }
                }
                VText {
                    Layout.alignment: Qt.AlignRight
                    text: ctl.tagCounter
                    font.pixelSize: VType.px(12)
                    color: Theme.outline
                }
                Flow {
                    Layout.fillWidth: true
                    spacing: 8
                    ChipRowKeys { id: tagKeys; count: ctl.tags.length; fallback: tagField }
                    Repeater {
                        model: ctl.tags
                        VButton {
                            id: tag
                            required property string modelData
                            required property int index
                            objectName: "tag-" + index
                            minimumHeight: 36
                            label: modelData
                            primary: false; outlined: true
                            trailingIcon: "EvaIcons.close"
                            Component.onCompleted: tagKeys.made(tag, index)
                            onClicked: {
                                tagKeys.removing(tag, index, visualFocus)
                                ctl.removeTag(index)
                            }
                        }
                    }
                }
                VText {
                    objectName: "tagsCounter"
                    text: ctl.tagsCounter
                    color: ctl.tagsFull ? Theme.error : Theme.outline
                }
                Item { implicitHeight: 24 }
            }
        }
        bottomBar: VBottomAppBar {
            padding: 24
            VButton {
                objectName: "saveComplementar"
                width: parent ? parent.width : implicitWidth
                label: "Atualizar dados complementares"
                enabled: !ctl.busy
                onClicked: ctl.save()
            }
        }
    }

    component Heading: ColumnLayout {
        property string title
        property string text
        Layout.fillWidth: true
        Layout.topMargin: 12
        spacing: 4
        VText { text: parent.title; font.bold: true; font.pixelSize: VType.px(22) }
        VText { Layout.fillWidth: true; maxLines: 4; text: parent.text; color: Theme.onSurfaceVariant }
    }
}
