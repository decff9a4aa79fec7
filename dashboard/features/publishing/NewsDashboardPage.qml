import QtQuick
import Velmar.Dashboard.Publishing

// "Notícias": the church's records of the module under the publication chips.
PublishingListPage {
    objectName: "newsDashboardPage"
    ctrl: NewsDashboardPageController {}
    title: "Notícias"
    newLabel: "Nova Notícia"
    emptyTitle: "Nenhuma notícia encontrada"
    secondColumn: "Conteúdo"
    infoText: "O módulo de notícias é voltado para comunicados, novidades e atualizações importantes da igreja. Para programações frequentes, como cultos ou reuniões regulares, utilize o módulo de agendas recorrentes."
    
}
