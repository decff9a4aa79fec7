import QtQuick
import QtTest
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Prayer
import Velmar.Dashboard.Testimony
import Velmar.Test

// The reports' period pill opens the range picker, which says what it asks.
Item {
    id: suite
    width: 1280
    height: 800

    VFeedbackHost { followsWindow: false; z: 1000 }
    Component { id: prayers; ReportsPrayerPage { anchors.fill: parent } }
    Component { id: testimonies; ReportsTestimonyPage { anchors.fill: parent } }

    TestCase {
        name: "ReportsPeriod"
        when: windowShown

        function init() {
            KitState.windowWidth = suite.width
            KitState.windowHeight = suite.height
            failOnWarning(/^(?!GET \/.* failed|.*Não foi possível carregar a imagem|.*Host .* not found|QNetworkReplyImplPrivate::error).*/)
        }
        function overlay() {
            let top = suite
            while (top.parent) top = top.parent
            return top
        }

        function test_pickerHasItsHelp_data() {
            return [{ tag: "prayers", c: prayers }, { tag: "testimonies", c: testimonies }]
        }
        function test_pickerHasItsHelp(data) {
            const page = createTemporaryObject(data.c, suite)
            const pill = () => Probe.find(page, "periodPill")
            tryVerify(() => pill() !== null && Probe.shown(pill()), 20000, "the period pill")
            const help = () => Probe.find(overlay(), o => o.text === "Selecione o período" && Probe.shown(o))
            // The pill opens the picker once the report has loaded.
            for (let i = 0; i < 80 && help() === null; ++i) {
                mouseClick(pill())
                wait(250)
            }
            verify(help() !== null, "the picker's help")
            keyClick(Qt.Key_Escape)
            tryVerify(() => help() === null, 5000, "the picker closes")
        }
    }
}
