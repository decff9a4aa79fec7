import QtQuick
import Velmar.Dashboard.Permission

// The review of the people's rights on one module before they are saved.
PermissionReviewSheet {
    introduction: "Confira os detalhes das permissões alteradas para o aplicativo abaixo."
    cardIcon: "EvaIcons.smartphoneOutline"
    cardCaption: "Permissões no aplicativo"
    labels: ["Pessoas adicionadas", "Pessoas alteradas", "Pessoas excluídas", "Pessoas não alteradas"]
}
