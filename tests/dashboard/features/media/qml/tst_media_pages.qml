import QtQuick
import QtTest
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Media
import Velmar.Test

Item {
    id: suite
    width: 1440
    height: 900

    VFeedbackHost { id: host; followsWindow: false; z: 1000 }
    Component { id: channelPage; ChannelDetailsPage { anchors.fill: parent } }
    Component { id: podcastsPage; PodcastsDashboardPage { anchors.fill: parent } }
    Component { id: episodesPage; EpisodesDashboardPage { anchors.fill: parent } }
    Component { id: channelsPage; ChannelsDashboardPage { anchors.fill: parent } }
    Component { id: playlistsPage; PlaylistsDashboardPage { anchors.fill: parent; record: undefined } }
    Component { id: sermonsPage; SermonDashboardPage { anchors.fill: parent; record: undefined } }
    Component { id: radiosPage; OnlineRadioHomePage { anchors.fill: parent } }
    Component { id: worshipPage; OnlineWorshipPage { anchors.fill: parent } }
    Component { id: sermonForm; SermonDetailsPage { anchors.fill: parent } }
    Component { id: playlistForm; PlaylistDetailsPage { anchors.fill: parent; channelId: "" } }
    Component { id: episodeForm; EpisodeDetailsPage { anchors.fill: parent } }
    Component { id: worshipForm; WorshipDetailsPage { anchors.fill: parent } }
    Component { id: picker; RecordPickerPage { anchors.fill: parent } }
    Component { id: podcastPage; PodcastDetailsPage { anchors.fill: parent } }

    function resize(w, h) {
        suite.width = w
        suite.height = h
        KitState.windowWidth = w
        KitState.windowHeight = h
    }
    function sample(type, endpoint, index) { return testSetup.sampleRecord(type, endpoint, index) }

    TestCase {
        name: "MediaPages"
        when: windowShown

        function init() {
            resize(1440, 900)
            Theme.dark = false
            testSetup.serveSampleData()
            failOnWarning(/^(?!GET \/.* failed|.*Não foi possível carregar a imagem|.*Host .* not found|QNetworkReplyImplPrivate::error).*/)
        }

        // A new channel has only "Detalhes"; an existing one keeps its three sections.
        function test_channelSections() {
            const fresh = createTemporaryObject(channelPage, suite, { record: undefined })
            const freshScaffold = Probe.find(fresh, "channelSections")
            tryVerify(() => freshScaffold.destinations.length === 1)
            verify(Probe.shown(Probe.find(fresh, "helpButton")))
            verify(!Probe.shown(Probe.find(fresh, "deleteButton")))
            const edited = createTemporaryObject(channelPage, suite, { record: sample("Channel", "channel/v1/dashboard-list", 0) })
            const scaffold = Probe.find(edited, "channelSections")
            tryVerify(() => scaffold.destinations.length === 3)
            compare(scaffold.destinations[1].label, "Playlists")
            compare(scaffold.destinations[2].label, "Pregações")
            verify(Probe.shown(Probe.find(edited, "deleteButton")))
        }

        // The section pages (a channel, a podcast) stand under the church header on windows from
        // 580 wide, as their lists do; narrower, the header and its room go.
        function test_sectionPagesChurchHeader_data() {
            const out = []
            for (const [name, component, type, endpoint] of [["channel", channelPage, "Channel", "channel/v1/dashboard-list"],
                                                             ["podcast", podcastPage, "Podcast", "podcast/v1/dashboard-list"]])
                for (const [width, header] of [[1440, true], [580, true], [579, false]])
                    out.push({ tag: name + " " + width, component: component, type: type, endpoint: endpoint, width: width, header: header })
            return out
        }
        function test_sectionPagesChurchHeader(data) {
            resize(data.width, 900)
            const page = createTemporaryObject(data.component, suite, { record: sample(data.type, data.endpoint, 0) })
            const shown = () => { const h = Probe.find(page, "headerChurchWidget"); return h !== null && Probe.shown(h) }
            tryVerify(() => shown() === data.header, 3000)
        }

        function test_podcastTableOpensEpisodesColumn() {
            const page = createTemporaryObject(podcastsPage, suite)
            tryVerify(() => Probe.shown(Probe.find(page, "moduleGrid")), 10000)
            verify(Probe.texts(page).indexOf("Palavra Diária") >= 0)
            mouseClick(Probe.find(page, "tableToggle"))
            tryVerify(() => Probe.shown(Probe.find(page, "moduleTable")))
            verify(Probe.texts(page).indexOf("Episódios") >= 0)
        }

        function test_sermonFormFromAChannelHidesTheCard() {
            const page = createTemporaryObject(sermonForm, suite, { record: sample("Channel", "channel/v1/dashboard-list", 0) })
            verify(!Probe.shown(Probe.find(page, "channelCard")))
            const fresh = createTemporaryObject(sermonForm, suite, { record: undefined })
            verify(Probe.shown(Probe.find(fresh, "channelCard")))
            verify(Probe.texts(fresh).indexOf("Selecione um canal") >= 0)
        }

        function test_pictures_data() {
            const out = []
            for (const which of ["podcasts", "podcasts-table", "episodes", "channels", "channel", "playlists", "sermons",
                                 "sermons-table", "radios", "worship", "worship-table", "sermon-form", "playlist-form",
                                 "episode-form", "worship-form", "picker", "picker-table"])
                for (const look of [{ tag: "wide-light", w: 1440, dark: false }, { tag: "narrow-dark", w: 480, dark: true },
                                    { tag: "wide-dark", w: 1440, dark: true }, { tag: "narrow-light", w: 480, dark: false }])
                    out.push({ tag: which + "-" + look.tag, which: which, w: look.w, dark: look.dark })
            return out
        }
        function test_pictures(data) {
            if (testSetup.shotDir === "") skip("VELMAR_SHOT_DIR not set")
            resize(data.w, 900)
            Theme.dark = data.dark
            const base = data.which.replace("-table", "")
            const lists = { podcasts: podcastsPage, episodes: episodesPage, channels: channelsPage, playlists: playlistsPage,
                            sermons: sermonsPage, radios: radiosPage, worship: worshipPage }
            const forms = { "sermon-form": [sermonForm, sample("Sermon", "sermon/v1/dashboard-list", 0)],
                            "playlist-form": [playlistForm, sample("Playlist", "playlist/v1/dashboard-list", 0)],
                            "episode-form": [episodeForm, sample("Episode", "episode/v1/dashboard-list", 0)],
                            "worship-form": [worshipForm, sample("OnlineWorship", "online_worship/v1/dashboard-list", 0)],
                            "channel": [channelPage, sample("Channel", "channel/v1/dashboard-list", 0)] }
            let page
            if (lists[base]) {
                const props = base === "episodes" ? { record: sample("Podcast", "podcast/v1/dashboard-list", 0) } : {}
                page = createTemporaryObject(lists[base], suite, props)
                tryVerify(() => Probe.shown(Probe.find(page, "moduleGrid")) || Probe.shown(Probe.find(page, "emptyState")), 10000)
                if (data.which.endsWith("-table")) mouseClick(Probe.find(page, "tableToggle"))
            } else if (forms[base]) {
                page = createTemporaryObject(forms[base][0], suite, { record: forms[base][1] })
            } else {
                page = createTemporaryObject(picker, suite, { kind: "Sermon", maxSelections: 30 })
                tryVerify(() => Probe.shown(Probe.find(page, "pickerGrid")), 10000)
                if (data.which.endsWith("-table")) mouseClick(Probe.find(page, "pickerTableToggle"))
            }
            wait(700)
            grabImage(suite).save(testSetup.shotDir + "/media-" + data.tag + ".png")
        }
    }
}
