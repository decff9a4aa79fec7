import QtQuick
import Velmar.Dashboard.Publishing

// "Banners": the church's records of the module under the publication chips.
PublishingListPage {
    objectName: "bannersHomePage"
    ctrl: BannersHomePageController {}
    title: "Banners"
    newLabel: "Novo"
    emptyTitle: "Nenhum banner encontrado"
    secondColumn: "Link"
    infoText: "Use o módulo de banners de destaque para dar visibilidade especial a algo importante da sua igreja! Esses banners aparecem em evidência na tela inicial do site e do app, ideais para divulgar eventos, campanhas ou avisos especiais."
    secondLineMax: 1
}
