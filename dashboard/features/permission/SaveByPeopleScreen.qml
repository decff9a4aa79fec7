import QtQuick
import Velmar.Dashboard.Permission

// The review of one person's rights before they are saved.
PermissionReviewSheet {
    introduction: "Confira os detalhes das permissões alteradas para a pessoa abaixo."
    cardIcon: "EvaIcons.personOutline"
    cardCaption: "Permissões do usuário"
    labels: ["Permissões adicionadas", "Permissões alteradas", "Permissões excluídas", "Permissões não alteradas"]
}
