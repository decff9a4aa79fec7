import QtQuick
import Velmar.Presenter

// The verification dialogs of the profile and security pages.
QtObject {
    property var controller
    function open() {
        if (controller.emailVerified) {
            VModal.showVDialog("E-mail já verificado", { description: "Seu e-mail já está verificado e seguro.",
                               buttons: [{ label: "Fechar", value: true, primary: true }] })
            return
        }
        VModal.showVDialog("Verificar e-mail", {
            description: "Deseja enviar um e-mail de verificação para " + controller.email + "?",
            buttons: [{ label: "Cancelar", value: false, outlined: true }, { label: "Enviar", value: true, primary: true }]
        }, function (answer) { if (answer === true) controller.sendEmailVerification() })
    }
    function sent() {
        VModal.showVDialog("E-mail enviado", {
            description: "Verifique sua caixa de entrada e clique no link para verificar seu e-mail.",
            buttons: [{ label: "Fechar", value: true, primary: true }] })
    }
}
