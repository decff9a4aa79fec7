pragma ComponentBehavior: Bound
import QtQuick
import Velmar.Theme
import Velmar.Presenter

// The masked fields with the clean values they hand to a form, and the icons of the kit.
Column {
    id: root
    spacing: 16

    GallerySection {
        width: parent.width
        title: "Campos com máscara"
        Flow {
            width: parent.width
            spacing: 12
            Repeater {
                model: [
                    { label: "Valor", kind: MaskedInput.Money, value: 123456 },
                    { label: "CPF", kind: MaskedInput.Cpf, value: "52998224725" },
                    { label: "CNPJ", kind: MaskedInput.Cnpj, value: "11222333000181" },
                    { label: "CPF/CNPJ do titular", kind: MaskedInput.Document, value: "529982247" },
                    { label: "Telefone", kind: MaskedInput.Phone, value: "11999998888" },
                    { label: "CEP (código postal)", kind: MaskedInput.Cep, value: "01310100" },
                    { label: "Número do cartão", kind: MaskedInput.CardNumber, value: "41111111111111" },
                    { label: "Validade", kind: MaskedInput.CardExpiry, value: "132030" },
                    { label: "CVV", kind: MaskedInput.Cvv, value: "" }
                ]
                delegate: Column {
                    id: entry
                    required property var modelData
                    width: 280
                    spacing: 2
                    VMaskedField {
                        id: field
                        width: parent.width
                        kind: entry.modelData.kind
                        labelText: entry.modelData.label
                        errorText: text !== "" && !valid && kind !== MaskedInput.Money ? "Valor inválido" : ""
                        Component.onCompleted: setValue(entry.modelData.value)
                    }
                    VText {
                        x: 16
                        text: field.kind === MaskedInput.Money ? "Centavos: " + field.cents : "Dígitos: " + (field.digits || "—")
                        color: Theme.onSurfaceVariant
                        font.pixelSize: VType.bodySmall
                    }
                }
            }
        }
    }

    GallerySection {
        width: parent.width
        title: "Ícones"
        Flow {
            width: parent.width
            spacing: 16
            Repeater {
                model: ["home", "search", "share", "save", "settings", "person", "people", "calendar", "bell",
                        "EvaIcons.heartOutline", "speed", "attachMoney", "volunteer_activism_outlined", "arrowBack",
                        "chevronDown", "close", "menu", "moreVertical"]
                delegate: Column {
                    id: entry2
                    required property string modelData
                    width: 84
                    spacing: 4
                    VIcon { anchors.horizontalCenter: parent.horizontalCenter; name: entry2.modelData; size: 28; color: Theme.primary }
                    VText { width: parent.width; text: entry2.modelData; maxLines: 1; textAlign: Text.AlignHCenter
                            color: Theme.onSurfaceVariant; font.pixelSize: VType.bodySmall }
                }
            }
        }
        Flow {
            width: parent.width
            spacing: 8
            VButton { label: "Compartilhar"; leadingIcon: "share" }
            VButton { label: "Salvar cópia"; primary: false; outlined: true; leadingIcon: "save"; trailingIcon: "chevronDown" }
        }
    }
}
