import QtQuick
import QtTest
import Velmar.Presenter
import Velmar.Dashboard.Publishing
import Velmar.Test
import "../../../ui/steps"

// The banner form: the two display days stand between their heading and the link, kept from today
// to the first day of 2100.
Item {
    id: suite
    width: 900
    height: 1400

    Component { id: bannerForm; BannerDetailsPage { anchors.fill: parent; record: undefined } }
    Component { id: billboardForm; BillboardDetailsPage { anchors.fill: parent; record: undefined } }
    UserSteps { id: steps; test: formCase }

    TestCase {
        id: formCase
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

        // Enter in a one-line field saves the form, as "Salvar" does.
        function test_enterInALineSaves_data() {
            return [{ tag: "billboard name", form: billboardForm, field: "titleField", endpoint: "billboard/v1/insert" },
                    { tag: "banner name", form: bannerForm, field: "titleField", endpoint: "banner/v1/insert" },
                    { tag: "banner link", form: bannerForm, field: "linkField", endpoint: "banner/v1/insert" }]
        }
        function test_enterInALineSaves(data) {
            const form = createTemporaryObject(data.form, suite)
            const description = Probe.find(form, "descriptionField")
            if (description) steps.typeInto(description, "Culto adiado para domingo")
            if (form.ctrl.image !== undefined) form.ctrl.image = "https://cdn.example.org/banner.png"
            steps.typeInto(Probe.find(form, "titleField"), "Aviso de culto")
            Probe.find(form, data.field).input.forceActiveFocus()
            testSetup.clearRequests()
            keyClick(Qt.Key_Return)
            tryVerify(() => testSetup.requests(data.endpoint).length === 1, 5000)
            compare(testSetup.requests(data.endpoint)[0].body.title, "Aviso de culto")
        }
    }
}
