import QtQuick
import Velmar.Dashboard.Publishing

// "Downloads": the church's records of the module under the publication chips.
PublishingListPage {
    objectName: "downloadsHomePage"
    ctrl: DownloadsHomePageController {}
    title: "Downloads"
    newLabel: "Novo"
    emptyTitle: "Nenhum download encontrado"
    secondColumn: "Descrição"
    infoText: "O módulo de downloads é o espaço ideal para sua igreja compartilhar materiais com os membros — como estudos bíblicos, apostilas, boletins ou qualquer outro conteúdo que possa ser baixado."
    insetCover: true; lineSpacing: 6
}
