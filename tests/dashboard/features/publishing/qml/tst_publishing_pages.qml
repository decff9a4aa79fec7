import QtQuick
import QtTest
import Velmar.Presenter
import Velmar.Dashboard.Publishing
import Velmar.Test

// The banner form: the two display days stand between their heading and the link, kept from today
// to the first day of 2100.
Item {
    id: suite
    width: 900
    height: 1400

    Component { id: bannerForm; BannerDetailsPage { anchors.fill: parent; record: undefined } }

    TestCase {
        name: "BannerForm"
        when: windowShown

        function test_displayDaysStandAboveTheLink() {
            const form = createTemporaryObject(bannerForm, suite)
            const texts = Probe.texts(form)
            const at = (t) => texts.indexOf(t)
            verify(at("Data de Início") > at("Configurações de exibição"), texts)
            verify(at("Data de Término") > at("Data de Início"), texts)
            verify(at("Link (opcional)") > at("Data de Término"), texts)
            const today = new Date()
            for (const name of ["startDateField", "endDateField"]) {
                const field = Probe.find(form, name)
                verify(Probe.shown(field), name)
                compare(Qt.formatDate(field.minimumDate, "yyyy-MM-dd"), Qt.formatDate(today, "yyyy-MM-dd"))
                compare(Qt.formatDate(field.maximumDate, "yyyy-MM-dd"), "2100-01-01")
                compare(field.hintText, "DD/MM/AAAA")
            }
        }
    }
}
