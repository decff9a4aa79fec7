import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Theme
import Velmar.Dashboard.Routers
import Velmar.Dashboard.Cloud

// Security and file management of the cloud drive.
Item {
    id: page

    InfoCloudPageState { id: controller }

    component Framed: Rectangle {
        property alias text: label.text
        Layout.fillWidth: true
        implicitHeight: label.implicitHeight + 32
        radius: 16
        color: "transparent"
        border.color: Theme.primary
        border.width: 1
        VText { id: label; x: 16; y: 16; width: parent.width - 32; font.bold: true; textAlign: Text.AlignHCenter }
    }
    component Paragraph: VText { Layout.fillWidth: true; font.pixelSize: VType.bodyLarge }
    component Heading: VText { Layout.fillWidth: true; font.pixelSize: VType.titleLarge; font.bold: true }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {
            title: "Segurança e Gestão de Arquivos"
            centerTitle: true
            VToolButton {
                objectName: "supportButton"
                ToolTip.visible: hovered
                ToolTip.text: "Suporte"
                Accessible.name: "Suporte"
                contentItem: VIcon { name: "EvaIcons.questionMarkCircleOutline" }
                onClicked: Router.push("/suporte/home")
            }
        }
        body: VScrollView {
            id: scroll
            ColumnLayout {
                width: Math.min(parent.width - 32, 760)
                x: (parent.width - width) / 2
                spacing: 16
                Item { Layout.preferredHeight: 8 }
                Framed { text: "Estamos sempre aqui para ajudar e orientar. Se tiver dúvidas ou precisar de assistência, não hesite em entrar em contato." }
                Paragraph { text: "À medida que avançamos na era digital, a segurança e a gestão eficiente de nossos dados nunca foram tão cruciais. Queremos garantir que você aproveite ao máximo os serviços oferecidos, mantendo suas informações seguras e compreendendo as limitações inerentes ao sistema que você escolheu." }
                Heading { text: "Criptografia de ponta a ponta" }
                Paragraph { text: "Inicialmente, é vital reconhecer que nosso sistema não oferece criptografia de ponta a ponta. Embora empreguemos medidas robustas de segurança para proteger seus dados, a ausência dessa camada adicional de criptografia significa que o upload de arquivos altamente confidenciais não é recomendado. A criptografia de ponta a ponta é uma técnica essencial de segurança digital que garante que apenas o emissor e o receptor possam acessar as informações transmitidas. Sem essa proteção, há um risco, embora mínimo, de que dados sensíveis possam ser expostos em circunstâncias extraordinárias. Por isso, aconselhamos cautela com os tipos de documentos que você escolhe armazenar e compartilhar em nossa plataforma." }
                Heading { text: "Exclusão de arquivos" }
                Paragraph { text: "Por último, ao excluir um arquivo de nossa plataforma, é importante entender que pode haver um período de espera até que a exclusão seja definitivamente processada. Esse intervalo permite que sistemas internos verifiquem e finalizem o processo de remoção, garantindo que os dados sejam eliminados de forma segura e irrecuperável. Apreciamos sua paciência e compreensão de que essa etapa é crucial para manter a integridade e a segurança dos seus dados." }
                Framed { text: "A segurança dos seus dados é nossa prioridade, e estamos comprometidos em fornecer um ambiente digital seguro e eficiente. Ao mesmo tempo, a conscientização e a adesão às práticas recomendadas são fundamentais. Encorajamos você a gerenciar seus arquivos com prudência, selecionar o plano adequado às suas necessidades e estar ciente das limitações técnicas da plataforma." }
                VButton { Layout.alignment: Qt.AlignHCenter; label: "Transparência e políticas"; onClicked: controller.openPolicies() }
                Item { Layout.preferredHeight: 32 }
            }
        }
    }
}
