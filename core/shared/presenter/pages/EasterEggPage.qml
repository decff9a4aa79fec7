import QtQuick
import QtQuick.Controls
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Pages

// The hidden developer page, opened by holding the logo.
VScaffold {
    id: root
    signal closeRequested()
    implicitHeight: 560
    EasterEggPageController {
        id: controller
        onSaved: root.closeRequested()
    }
    appBar: VAppBar { title: "Easter egg active"; automaticallyImplyLeading: false }
    body: VScrollView {
        Column {
            width: parent.width
            padding: 24
            spacing: 24
            Rectangle {
                width: parent.width - 48
                height: notice.implicitHeight + 48
                radius: 16
                color: Theme.tertiaryContainer
                VText { id: notice; x: 24; y: 24; width: parent.width - 48; color: Theme.onTertiaryContainer
                        font.pixelSize: VType.titleMedium; font.bold: true
                        text: "Página exclusiva para desenvolvedores. Evite alterar atributos que você não compreende — isso pode impactar o funcionamento e a performance do aplicativo." }
            }
            SwitchRow { width: parent.width - 48; objectName: "highVersionRow"; title: "Versão mínima"
                        line: "Alterar a versão miníma para valor elevado"
                        checked: controller.highVersion; onToggled: (on) => controller.highVersion = on }
            SwitchRow { width: parent.width - 48; objectName: "sandboxRow"; title: "Ambiente de Sandbox"
                        line: "Alterar para modo de desenvolvimento, com ambiente isolado"
                        checked: controller.sandbox; onToggled: (on) => controller.sandbox = on }
            VButton { objectName: "saveButton"; width: parent.width - 48; fullWidth: true; label: "Salvar e prosseguir"
                      onClicked: controller.save() }
        }
    }
}
