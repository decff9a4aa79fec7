import QtQuick
import QtTest
import Velmar.Presenter
import Velmar.Presenter.Sections
import Velmar.Theme
import Velmar.Test

Item {
    id: suite
    width: 400
    height: 200

    Component { id: cardOf; CardChurchDashboard {} }

    TestCase {
        name: "ChurchCard"
        when: windowShown

        function test_logoAndAvailability_data() {
            return [
                { tag: "available, no logo", church: { _id: "c1", name: "Igreja Esperança", username: "esperanca", visibility: true },
                  dot: Theme.greenColor },
                { tag: "hidden, too short a logo", church: { _id: "c2", name: "Igreja Luz", username: "luz", visibility: false, logo: "a.png" },
                  dot: Theme.error }
            ]
        }
        // A church without a logo shows the church icon in the logo's place; the dot tells
        // whether it is open to visitors.
        function test_logoAndAvailability(data) {
            const card = createTemporaryObject(cardOf, suite, { church: data.church })
            const icon = Probe.findAll(card, "churchIcon")[0]
            verify(icon.visible)
            compare(icon.name, "EvaIcons.homeOutline")
            compare(Probe.findAll(card, "churchLogo")[0].status, Image.Error)
            compare(Probe.findAll(card, "statusDot")[0].color, data.dot)
        }

        // The open church's card shows the open church's name and username, fresher than its
        // record; another church's card shows its own record.
        function test_openChurchShowsItsOwnValues() {
            const open = ChurchCards.current
            verify(ChurchCards.currentId !== "")
            compare(ChurchCards.currentId, String(open.id))
            const own = createTemporaryObject(cardOf, suite, { church: { id: open.id, name: "Nome antigo", username: "antigo" } })
            const ownTexts = Probe.texts(own)
            verify(ownTexts.indexOf(open.name) >= 0, ownTexts)
            verify(ownTexts.indexOf("@" + open.username) >= 0, ownTexts)
            const other = createTemporaryObject(cardOf, suite, { church: { id: "outra", name: "Outra Igreja", username: "outra" } })
            const otherTexts = Probe.texts(other)
            verify(otherTexts.indexOf("Outra Igreja") >= 0, otherTexts)
            verify(otherTexts.indexOf("@outra") >= 0, otherTexts)
        }

        // The logo covers its disc and is cut round to it, not shown square over it.
        function test_logoIsRound() {
            const card = createTemporaryObject(cardOf, suite, { church: { _id: "c1", name: "Igreja", username: "igreja" } })
            const logo = Probe.findAll(card, "churchLogo")[0]
            verify(logo.round)
            compare(logo.finish, "?round")
            const disc = logo.parent
            compare(logo.width, disc.width)
            compare(logo.height, disc.height)
            compare(disc.radius, disc.width / 2)
        }

        // Pressing tints the card; a tap asks for the church.
        function test_pressAndTap() {
            const card = createTemporaryObject(cardOf, suite, { church: { _id: "c1", name: "Igreja", username: "igreja" } })
            const face = Probe.findAll(card, "churchDashboardCard")[0]
            compare(face.color, Theme.secondaryContainer)
            let chosen = 0
            card.chosen.connect(() => chosen++)
            mousePress(face, 160, 50)
            compare(face.color, Qt.tint(Theme.secondaryContainer, Qt.alpha(Theme.onSecondaryContainer, 0.12)))
            mouseRelease(face, 160, 50)
            compare(face.color, Theme.secondaryContainer)
            compare(chosen, 1)
        }
    }
}
