import QtQuick
import QtQuick.Window
import QtQuick.Controls.Material
import Velmar.Theme
import Velmar.Presenter

Window {
    id: window
    visible: true
    title: "Velmar: kit"
    property bool showSheet: false
    property real scrollTo: 0
    property int tab: 0
    property string choice: "Mensal"
    color: Theme.surface
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.accent: Theme.primary

    Component.onCompleted: {
        KitState.canGoBack = true
        if (showSheet) Qt.callLater(() => VModal.openModalPage(optionsSheet, {}, null)) // qmllint disable type
    }

    Component { id: optionsSheet; MoreOptionsWidget {
        options: [
            OptionsMenu { label: "Visualizar imagem"; icon: "image://picture/Velmar/Presenter/icons/circle.svg" },
            OptionsMenu { label: "Trocar imagem"; icon: "image://picture/Velmar/Presenter/icons/square.svg" },
            OptionsMenu { label: "Excluir"; icon: "image://picture/Velmar/Presenter/icons/close.svg" }
        ] } }

    Item {
        id: content
        anchors.fill: parent

        VScaffold {
            anchors.fill: parent
            selectedIndex: window.tab
            selectDestination: (i) => window.tab = i
            destinations: [
                MenuItemDestination { label: "Controles"; icon: "image://picture/Velmar/Presenter/icons/circle.svg"; selectedIcon: "image://picture/Velmar/Presenter/icons/square.svg" },
                MenuItemDestination { label: "Campos"; icon: "image://picture/Velmar/Presenter/icons/square.svg" },
                MenuItemDestination { label: "Grade"; icon: "image://picture/Velmar/Presenter/icons/menu.svg" }
            ]
            appBar: VAppBar {
                title: "Kit de controles"
                VButton { label: "Ajuda"; primary: false; minimumHeight: 36; verticalPadding: 4
                          onClicked: VModal.showHelperText("Este é o texto de ajuda da página.", "Ajuda") }
            }
            body: VScrollView {
              id: page
              Timer { running: window.scrollTo > 0; interval: 400; onTriggered: page.contentY = window.scrollTo }
              Column {
                width: parent.width
                QzGrid {
                    width: parent.width
                    padding: 16
                    breakpoints: [560, 900]
                    horizontalSpacing: 16
                    verticalSpacing: 16

                    GallerySection {
                        title: "Textos e valores"
                        VText { width: parent.width; text: "Saldo {{R$ 1.250,00}} e reserva {{R$ 80,00}}"; font.pixelSize: VType.bodyLarge; color: Theme.onSurface }
                        VTextWidget { width: parent.width; maskValues: true; text: "Sempre oculto: {{R$ 99,90}}"; color: Theme.onSurface }
                        VTextWidget { width: parent.width; maskValues: false; text: "Chaves simples: {100} e **negrito**"; color: Theme.onSurface }
                        VText { width: parent.width; maxLines: 2; text: "Um texto longo que não cabe em duas linhas termina com reticências no fim da segunda linha, sem cortar letras pela metade."; color: Theme.onSurfaceVariant }
                    }
                    GallerySection {
                        title: "Botões"
                        Flow {
                            width: parent.width
                            spacing: 8
                            VButton { label: "Primário" }
                            VButton { label: "Secundário"; primary: false; secondary: true }
                            VButton { label: "Contorno"; primary: false; outlined: true }
                            VButton { label: "Simples"; primary: false }
                            VButton { label: "Desativado"; enabled: false }
                            VButton { label: "Com ícones"; leadingIcon: "image://picture/Velmar/Presenter/icons/circle.svg"; trailingIcon: "image://picture/Velmar/Presenter/icons/expand_more.svg" }
                            VButton { label: "Cor própria"; primary: false; outlined: true; backgroundColor: Theme.error; foregroundColor: Theme.error }
                        }
                        VButton { width: parent.width; label: "Largura total"; fullWidth: true; leadingIcon: "image://picture/Velmar/Presenter/icons/square.svg" }
                    }
                    GallerySection {
                        title: "Campos de texto"
                        VTextField { width: parent.width; labelText: "Nome"; hintText: "Digite o nome" }
                        VTextField { width: parent.width; labelText: "E-mail"; text: "ana@igreja.com.br"; helperText: "Usado para entrar na conta" }
                        VTextField { width: parent.width; labelText: "CPF"; text: "123"; errorText: "CPF inválido"; mask: "###.###.###-##" }
                        VTextField { width: parent.width; labelText: "CEP"; text: "01310100"; mask: "##.###-###"; maxLength: 10 }
                        VTextField { width: parent.width; labelText: "Senha"; text: "segredo123"; obscureText: true }
                        VTextField { width: parent.width; labelText: "Valor"; prefixText: "R$"; hintText: "0,00" }
                        VTextField { width: parent.width; labelText: "Desativado"; text: "Não editável"; enabled: false; hideBorder: true }
                        VTextField { width: parent.width; labelText: "Descrição"; minLines: 3; maxLines: 5; maxLength: 64; text: "Três linhas no mínimo" }
                    }
                    GallerySection {
                        title: "Listas de escolha"
                        VDropdown { width: parent.width; labelText: "Periodicidade"; items: ["Semanal", "Mensal", "Anual"]; value: window.choice; onChanged: (v) => window.choice = v }
                        VDropdown { width: parent.width; labelText: "Categoria"; hintText: "Escolha uma categoria"; items: ["Dízimo", "Oferta"] }
                        VDropdown { width: parent.width; labelText: "Conta"; hintText: "Obrigatório"; errorText: "Campo obrigatório"; items: ["Caixa"] }
                        VDropdown { width: parent.width; labelText: "Bloqueado"; items: ["Fixo"]; value: "Fixo"; enabled: false }
                    }
                    GallerySection {
                        title: "Barras"
                        VAppBar { width: parent.width; title: "Com voltar"; color: Theme.surfaceContainer }
                        VAppBar { width: parent.width; title: "Sem voltar"; automaticallyImplyLeading: false; color: Theme.surfaceContainer }
                        VBottomAppBar { width: parent.width; padding: 12
                            VButton { label: "Salvar"; fullWidth: true } }
                        MenuTopBarWidget {
                            width: parent.width
                            selectedIndex: 2
                            selectDestination: (i) => {}
                            destinations: [
                                MenuItemDestination { label: "Detalhes"; icon: "image://picture/Velmar/Presenter/icons/circle.svg" },
                                MenuItemDestination { label: "Imagens"; icon: "image://picture/Velmar/Presenter/icons/square.svg" },
                                MenuItemDestination { label: "Divulgação"; icon: "image://picture/Velmar/Presenter/icons/menu.svg" },
                                MenuItemDestination { label: "Playlists"; icon: "image://picture/Velmar/Presenter/icons/circle.svg" },
                                MenuItemDestination { label: "Sermões"; icon: "image://picture/Velmar/Presenter/icons/square.svg" }
                            ]
                        }
                    }
                    GallerySection {
                        title: "Visibilidade e imagem"
                        VVisibility { shown: true; child: Component { VText { text: "Visível: conteúdo"; color: Theme.onSurface } } }
                        VVisibility { shown: false; child: Component { VText { text: "não aparece" } }
                                      replacement: Component { VText { text: "Oculto: substituto"; color: Theme.onSurfaceVariant } } }
                        ImageNetwork {
                            width: 160; height: 90
                            url: ""
                            errorBuilder: Component { Rectangle { radius: 12; color: Theme.surfaceContainerHighest
                                VText { anchors.centerIn: parent; text: "Sem imagem"; color: Theme.onSurfaceVariant } } }
                        }
                    }
                    GallerySection {
                        title: "Opções e ajuda"
                        MoreOptionsWidget {
                            width: parent.width
                            options: [
                                OptionsMenu { label: "Câmera"; icon: "image://picture/Velmar/Presenter/icons/circle.svg" },
                                OptionsMenu { label: "Galeria"; icon: "image://picture/Velmar/Presenter/icons/square.svg" }
                            ]
                        }
                        VButton { label: "Abrir opções"; primary: false; secondary: true; onClicked: VModal.openModalPage(optionsSheet, {}, null) }
                    }
                    GallerySection {
                        title: "Grade com linhas da mesma altura"
                        QzGrid {
                            width: parent.width
                            breakpoints: [200, 400]
                            horizontalSpacing: 8
                            verticalSpacing: 8
                            Repeater {
                                model: 5
                                delegate: Rectangle {
                                    required property int index
                                    radius: 12
                                    color: Theme.secondaryContainer
                                    implicitHeight: 40 + (index % 3) * 30
                                    VText { anchors.centerIn: parent; text: "Cartão " + (parent.index + 1); color: Theme.onSecondaryContainer }
                                }
                            }
                        }
                    }
                }
                  GallerySection {
                    x: 16
                    width: parent.width - 32
                          title: "Molduras de página"
                          Flow {
                              width: parent.width
                              spacing: 12
                              Repeater {
                                  model: [{ w: 360, h: 220, label: "estreita (360)" }, { w: 620, h: 220, label: "larga (620)" }, { w: 300, h: 300, label: "relógio (300 × 300)" }]
                                  delegate: Column {
                                      id: entry
                                      required property var modelData
                                      spacing: 4
                                      VText { text: "Janela " + entry.modelData.label; color: Theme.onSurfaceVariant; font.pixelSize: VType.bodySmall }
                                      VScaffold {
                                          width: entry.modelData.w
                                          height: entry.modelData.h
                                          windowWidth: entry.modelData.w
                                          windowHeight: entry.modelData.h
                                          selectedIndex: 0
                                          selectDestination: (i) => {}
                                          destinations: [
                                              MenuItemDestination { label: "Início"; icon: "image://picture/Velmar/Presenter/icons/circle.svg" },
                                              MenuItemDestination { label: "Pessoas"; icon: "image://picture/Velmar/Presenter/icons/square.svg" }
                                          ]
                                          body: Rectangle { color: Theme.surfaceContainerHighest }
                                      }
                                  }
                              }
                          }
                      }
                MaskedInputsSection { x: 16; width: parent.width - 32 }
                Item { width: 1; height: 16 }
              }
            }
        }
    }

    VFeedbackHost { blurSource: content }
}
