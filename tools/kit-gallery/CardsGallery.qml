import QtQuick
import QtQuick.Window
import QtQuick.Controls.Material
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Containers
import Velmar.Presenter.Cards
import Velmar.Presenter.Pages
import Velmar.Presenter.Ui

// The second gallery page: cards, chips, glass, state views, placeholders and media fields.
Window {
    id: window
    visible: true
    title: "Velmar: cartões e campos de mídia"
    property bool showSheet: false
    property real scrollTo: 0
    color: Theme.surface
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.accent: Theme.primary

    // The card's slot (its loader) carries the colour drawn on the card; untyped, as any card's slot may hold it.
    Component { id: star; KitGlyph { readonly property var slot: parent; name: "EvaIcons.star"
                                     color: slot && slot.contentColor !== undefined ? slot.contentColor : Theme.onPrimary } }
    Component { id: tag; HighlightMessageCard { text: "Novo"; colorSystem: "tertiary" } }

    Flickable {
        id: page
        anchors.fill: parent
        contentHeight: column.height + 48
        Timer { running: window.scrollTo > 0; interval: 400; onTriggered: page.contentY = window.scrollTo }
        Column {
            id: column
            x: 24; y: 24
            width: page.width - 48
            spacing: 20

            GallerySection {
                width: parent.width
                title: "Cartões"
                Column {
                    width: parent.width
                    spacing: 12
                    Flow {
                        width: parent.width
                        spacing: 12
                        CardFilter { title: "Movimentação diária"; selected: true; tapAction: () => {} }
                        CardFilter { title: "Acumulado"; tapAction: () => {} }
                        CardFilter { title: "Solicitar saque"; icon: "EvaIcons.creditCardOutline"; shadow: true; selected: true; tapAction: () => {} }
                        CardFilter { icon: "EvaIcons.plus"; tapAction: () => {} }
                        HighlightMessageCard { text: "Ativo"; colorSystem: "green" }
                        HighlightMessageCard { text: "Falha"; colorSystem: "error" }
                        HighlightMessageCard { text: "   "; colorSystem: "error" }
                        CardTextSpotlight { text: "Pago" }
                    }
                    Row {
                        spacing: 16
                        RoundCard { label: "Doações"; colorSystem: "primary"; child: star; tapAction: () => {} }
                        RoundCard { label: "Um rótulo longo demais para duas linhas"; colorSystem: "secondary"; child: star; badge: tag }
                        RoundedSquareCard { width: 120; title: "Eventos"; colorSystem: "tertiary"; icon: star; tapAction: () => {} }
                        RoundedRectangularCard { width: 220; title: "Financeiro"; colorSystem: "primary"; icon: star; tapAction: () => {} }
                    }
                    BasicHorizontalCard { width: parent.width; title: "Taxa de serviço"; description: "R$ 2,50 por transação"; tapAction: () => {} }
                    BasicHorizontalCard { width: parent.width; title: "   "; description: "Só a descrição, sem fim de linha" }
                    Row {
                        spacing: 12
                        DiscoverMoreCard { title: "Descubra mais"; description: "Veja o que há de novo"; colorSystem: "secondary"; windowWidth: 300 }
                        SmartSuggestionCard { title: "Sugestão"; description: "Crie seu primeiro evento"; colorSystem: "tertiary"; windowWidth: 300 }
                    }
                    CardEnvironment { width: parent.width; active: true }
                    Component { id: removeCard; Item { width: 40; height: 40
                        KitGlyph { anchors.centerIn: parent; name: "EvaIcons.trash2Outline"; color: Theme.error }
                        TapHandler { onTapped: {} } } }
                    Column {
                        width: parent.width
                        spacing: 24
                        CartPaymentItem { width: parent.width; title: "•••• 1111"; subtitle: "Cartão (Visa)"; trailing: removeCard }
                        CartPaymentItem { width: parent.width; title: "•••• 0004"; subtitle: "Cartão (Mastercard)"; tapAction: () => {}; trailing: removeCard }
                        CartPaymentItem { width: parent.width; title: "•••• 4242"; subtitle: "null" }
                    }
                }
            }

            GallerySection {
                width: parent.width
                title: "Vidro"
                Item {
                    width: parent.width
                    height: 160
                    Rectangle {
                        id: scene
                        anchors.fill: parent
                        radius: 16
                        gradient: Gradient {
                            orientation: Gradient.Horizontal
                            GradientStop { position: 0; color: Theme.primary }
                            GradientStop { position: 1; color: Theme.tertiary }
                        }
                        Repeater { model: 12; Rectangle { required property int index; x: index * 60; y: (index % 3) * 40 + 10; width: 30; height: 30; radius: 15; color: index % 2 ? "white" : "black" } }
                    }
                    GlassContainer {
                        x: 40; y: 50
                        leftPadding: 6; rightPadding: 6; topPadding: 4; bottomPadding: 4
                        color: Qt.alpha(Theme.surface, 0.2)
                        backdrop: scene
                        Row { GlyphButton { icon: "EvaIcons.minus" } GlyphButton { icon: "EvaIcons.minimize" } GlyphButton { icon: "EvaIcons.plus" } }
                    }
                    CardFilter { x: 300; y: 55; title: "Explorar o contexto "; icon: "EvaIcons.star"; glass: true; selected: true
                                 foregroundColor: "white"; backdrop: scene; tapAction: () => {} }
                }
            }

            GallerySection {
                width: parent.width
                title: "Estados"
                Column {
                    width: parent.width
                    spacing: 12
                    BoxTryAgain { width: Math.min(parent.width, 520); message: "Não foi possível carregar o painel."; tapAction: () => {} }
                    BoxAccessAccountWidget { width: Math.min(parent.width, 520) }
                    Row {
                        spacing: 12
                        EmptyPage { width: 360; height: 330; title: "Nenhum álbum encontrado"; description: "Crie um álbum para ver as fotos aqui." }
                        CardLoadingPage { width: 360; height: 330; theme: 2 }
                        CardLoadingPage { width: 360; height: 330; theme: 4 }
                    }
                }
            }

            GallerySection {
                width: parent.width
                title: "Mídias"
                Row {
                    spacing: 16
                    SelectImageWidget { width: 320; type: "album"; title: "Capa"; subtitle: "Proporção sugerida: 16x9" }
                    SelectImageWidget { fixedWidth: 120; fixedHeight: 120; borderRadius: 80; type: "avatarUser"; typeProfile: "user" }
                    SelectAudioWidget { width: 340; subtitle: "Envie o áudio do episódio" }
                    SelectVideoWidget { width: 360; initialUrl: "https://www.youtube.com/watch?v=abc" }
                }
            }
            Row {
                spacing: 16
                LogoVelmarSvg { size: 120 }
                LogoVelmarSvg { size: 44 }
            }
        }
    }
    VFeedbackHost { blurSource: page }
}
