import QtQuick
import Velmar.Dashboard.Publishing

// "Quadro de Avisos": the church's records of the module under the publication chips.
PublishingListPage {
    objectName: "billboardsDashboardPage"
    ctrl: BillboardsDashboardPageController {}
    title: "Quadro de Avisos"
    newLabel: "Novo"
    emptyTitle: "Nenhum aviso encontrado"
    secondColumn: "Descrição"
    infoText: "O quadro de avisos é ideal para alertas, comunicados urgentes ou informações de última hora. Tudo o que precisa ser visto rapidamente pelos membros pode ser destacado aqui."
    lineSpacing: 10
}
