import QtQuick
import QtTest
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Album
import Velmar.Test

// An album's page opens each of its tabs with the album it was given.
Item {
    id: suite
    width: 1440
    height: 900

    VFeedbackHost { id: host; followsWindow: false; z: 1000 }
    Component { id: detailsComponent; AlbumDetailsPage { anchors.fill: parent } }

    TestCase {
        name: "AlbumTabs"
        when: windowShown

        function init() {
            KitState.windowWidth = 1440
            failOnWarning(/^(?!GET \/.* failed|.*Não foi possível carregar a imagem|.*Host .* not found|QNetworkReplyImplPrivate::error).*/)
        }

        function test_everyTabOpens_data() {
            return [{ tag: "Imagens", index: 1, shown: "photoHomePage" }, { tag: "Divulgação", index: 2, shown: "albumPromotionPage" }]
        }
        function test_everyTabOpens(data) {
            const album = testSetup.sampleRecord("Album", "album/v1/dashboard-list", 0)
            const page = createTemporaryObject(detailsComponent, suite, { record: album })
            const tabs = Probe.find(page, "albumTabs")
            tryVerify(() => Probe.shown(tabs), 5000)
            tabs.currentIndex = data.index
            tryVerify(() => Probe.shown(Probe.find(page, data.shown)), 5000)
        }
    }
}
