/*
 * Drives the cloud viewers' state objects and the free rule functions behind them directly,
 * comparing what they expose with fixed values. A file given to a page state as a record or a map
 * decides the kind of viewer, and the video, audio and vector states then hold their own playback
 * or zoom settings. Failures leave these objects as toasts on the shared ErrorSink, so the tests
 * that expect or rule out a toast attach a signal spy before they start the action. The church
 * store is shared too, and is set again before each test.
 */
#include "tests/support/test_support.h"

#include "dashboard/features/cloud/cloud_browser_rules.h"
#include "core/features/church/domain/entities/church.h"
#include "core/shared/presenter/state/error_sink.h"
#include "core/shared/stores/church_sm_store.h"
#include "dashboard/features/cloud/file_viewer_page_state.h"
#include "dashboard/features/cloud/file_viewer_rules.h"
#include "dashboard/features/cloud/media_viewer_states.h"
#include "dashboard/features/cloud/vector_viewer_state.h"

#include <QSignalSpy>
#include <QSvgRenderer>

using namespace velmar;
using namespace velmar::cloud;
using velmar::presenter::ErrorSink;

// The file viewer's choice of viewer, the players' rules and labels, and the vector viewer's
// zoom, tint and source-in drawing.
class TestFileViewers : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function and each data row. The church id matters to the
    // details test, whose expected path contains ibe-001.
    void init() { ChurchSMStore::instance()->setCurrent(Church("ibe-001", "ibe", "IBE", QStringLiteral("#123456"))); }

    void viewerFollowsTheExactMediaType_data() {
        QTest::addColumn<QString>("mediaType");
        QTest::addColumn<QString>("kind");
        QTest::newRow("document") << "DOCUMENT" << "document";
        QTest::newRow("archive") << "ARCHIVE" << "document";
        QTest::newRow("image") << "IMAGE" << "image";
        QTest::newRow("video") << "VIDEO" << "video";
        QTest::newRow("audio") << "AUDIO" << "audio";
        QTest::newRow("vector") << "VECTOR" << "vector";
        // Matching is case-sensitive: "document" is not "DOCUMENT" and falls through to
        // unsupported, as the empty text and a type without a viewer do.
        QTest::newRow("lower case") << "document" << "unsupported";
        QTest::newRow("none") << "" << "unsupported";
        QTest::newRow("model") << "MODEL3D" << "unsupported";
    }
    void viewerFollowsTheExactMediaType() {
        QFETCH(QString, mediaType);
        QFETCH(QString, kind);
        QCOMPARE(viewerKindOf(mediaType), kind);
    }

    // A navigation that carries only {url, mediaType} still opens its viewer; details go to the
    // file's own page in the current church.
    void pageReadsRecordOrMapAndLeadsToDetails() {
        FileViewerPageState page;
        CloudFile file;
        // The space is deliberate: it must come out percent-encoded in the path, so "f 1" becomes
        // "f%201". The record handed along keeps the id as it is.
        file.id = QStringLiteral("f 1");
        file.mediaType = QStringLiteral("VECTOR");
        page.setFile(QVariant::fromValue(file));
        QCOMPARE(page.kind(), QStringLiteral("vector"));
        QCOMPARE(page.detailsDestination().value("location").toString(), QStringLiteral("/igreja/ibe-001/cloud/files/f%201"));
        QCOMPARE(page.detailsDestination().value("record").value<CloudFile>(), file);

        // The second setFile replaces the record on the same page object, so nothing of the VECTOR
        // file may remain: the kind now comes from the map's ARCHIVE, which opens in the document
        // viewer.
        page.setFile(QVariantMap{{"url", "https://cdn/x.pdf"}, {"mediaType", "ARCHIVE"}});
        QCOMPARE(page.kind(), QStringLiteral("document"));
        QCOMPARE(page.fileMap().value("url").toString(), QStringLiteral("https://cdn/x.pdf"));
        page.setFile(QVariantMap{{"url", 12}});  // not a record: nothing to show
        QCOMPARE(page.kind(), QStringLiteral("unsupported"));
    }

    void openExternallyFailureIsAToast() {
        FileViewerPageState page;
        CloudFile file;
        // An ftp address is refused as not being a web address. The toast joins two texts, the
        // general failure first and the reason directly after it.
        file.url = QStringLiteral("ftp://cdn/x.bin");
        page.setFile(QVariant::fromValue(file));
        QSignalSpy toasts(ErrorSink::instance(), &ErrorSink::toastRequested);
        page.openExternally();
        QTRY_COMPARE(toasts.size(), 1);
        QCOMPARE(toasts.at(0).at(0).toString(), FileViewerPageState::openFailedText() + notWebAddressText());
    }

    void durationLabels_data() {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << "00:00";
        // Milliseconds are cut to whole seconds, not rounded: 65900 ms is 65 s, or one minute and
        // five seconds. Rounding would read 01:06.
        QTest::newRow("65 s") << qint64(65900) << "01:05";
        QTest::newRow("59:59") << qint64(3599000) << "59:59";
        // The hours field appears from 3600 s on and has no leading zero, while minutes and
        // seconds keep two digits. 3723 s is 3600 + 120 + 3, hence 1:02:03.
        QTest::newRow("an hour") << qint64(3600000) << "1:00:00";
        QTest::newRow("1:02:03") << qint64(3723000) << "1:02:03";
        QTest::newRow("ten hours") << qint64(36000000) << "10:00:00";
        QTest::newRow("negative") << qint64(-5000) << "00:00";
    }
    void durationLabels() {
        QFETCH(qint64, ms);
        QFETCH(QString, text);
        QCOMPARE(formatDuration(ms), text);
    }

    // A jump that would leave the media is dropped, not shortened to the nearest end. Both ends
    // are valid landings: 10000 - 10000 gives 0 and 50000 + 10000 gives 60000, but 7000 - 10000 is
    // below zero and 55000 + 10000 is past the end.
    void jumpsStayInsideTheMedia_data() {
        QTest::addColumn<qint64>("position");
        QTest::addColumn<qint64>("delta");
        QTest::addColumn<qint64>("target");  // -1: nothing happens
        QTest::newRow("back at 7 s") << qint64(7000) << qint64(-10000) << qint64(-1);
        QTest::newRow("back at 10 s") << qint64(10000) << qint64(-10000) << qint64(0);
        QTest::newRow("forward 5 s before the end") << qint64(55000) << qint64(10000) << qint64(-1);
        QTest::newRow("forward 10 s before the end") << qint64(50000) << qint64(10000) << qint64(60000);
    }
    void jumpsStayInsideTheMedia() {
        QFETCH(qint64, position);
        QFETCH(qint64, delta);
        QFETCH(qint64, target);
        // The length is fixed at 60000 ms. An empty result is folded to -1, which cannot be
        // mistaken for a landing because positions start at 0.
        const auto landed = jumpTarget(position, 60000, delta);
        QCOMPARE(landed.value_or(-1), target);
    }

    void volumeChip_data() {
        QTest::addColumn<double>("volume");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("icon");
        // The two fractional rows pin the conversion from both sides. 0.555 must read 55%, so
        // rounding to the nearest percent is wrong. 0.29 times 100 is slightly under 29 in a
        // double, so plain truncation would read 28% and is wrong as well.
        QTest::newRow("0.555") << 0.555 << "55%" << "EvaIcons.volumeUp";
        QTest::newRow("0.29") << 0.29 << "29%" << "EvaIcons.volumeDown";
        QTest::newRow("0.3") << 0.3 << "30%" << "EvaIcons.volumeDown";
        // The louder icon already applies at exactly 0.5, while 0.3 still has the lower one. Zero
        // has an icon of its own.
        QTest::newRow("0.5") << 0.5 << "50%" << "EvaIcons.volumeUp";
        QTest::newRow("mute") << 0.0 << "0%" << "EvaIcons.volumeOff";
    }
    void volumeChip() {
        QFETCH(double, volume);
        VideoPageViewerCloudState video;
        video.setVolume(volume);
        // QTEST compares with the named column of the current data row, so text and icon need no
        // QFETCH.
        QTEST(video.volumeText(), "text");
        QTEST(video.volumeIcon(), "icon");
    }

    // The slider's 16 stops read 0.5x to 2.0x; values between stops and outside the range land
    // on a stop.
    void speedStops() {
        VideoPageViewerCloudState video;
        QCOMPARE(video.speedText(), QStringLiteral("1.0x"));
        QStringList labels;
        for (int i = 0; i <= 15; ++i) {
            // Adding multiples of 0.1 gives values that are not exact in binary, as a slider
            // would. The label must still settle on the stop: i = 5 reads 1.0x and i = 15 reads
            // 2.0x.
            video.setSpeed(0.5 + i * 0.1);
            labels << video.speedText();
        }
        QCOMPARE(labels.size(), 16);
        QCOMPARE(labels.first(), QStringLiteral("0.5x"));
        QCOMPARE(labels.at(5), QStringLiteral("1.0x"));
        QCOMPARE(labels.last(), QStringLiteral("2.0x"));
        // Values outside the range are pulled to its nearer end: 3.7 becomes 2.0 and 0.1 becomes
        // 0.5.
        video.setSpeed(3.7);
        QCOMPARE(video.speed(), 2.0);
        video.setSpeed(0.1);
        QCOMPARE(video.speed(), 0.5);
    }

    void atMostOnePanelAndTheBackgroundTap() {
        VideoPageViewerCloudState video;
        QVERIFY(!video.controlsShown());
        video.toggleVolumePanel();
        QVERIFY(video.volumePanelOpen());
        // Opening one panel closes the other, so the volume panel goes without a toggle of its
        // own.
        video.toggleSpeedPanel();
        QVERIFY(video.speedPanelOpen());
        QVERIFY(!video.volumePanelOpen());
        // This toggle also closes whichever panel is open. From here on it acts on the controls
        // alone, so the second call just hides them.
        video.toggleControls();
        QVERIFY(video.controlsShown());
        QVERIFY(!video.speedPanelOpen() && !video.volumePanelOpen());
        video.toggleControls();
        QVERIFY(!video.controlsShown());
    }

    // An address that is not one leaves the progress indicator and shows nothing.
    void unreadableVideoAddressStaysLoading() {
        VideoPageViewerCloudState video;
        video.setFile({{"url", "não é endereço"}});
        QSignalSpy toasts(ErrorSink::instance(), &ErrorSink::toastRequested);
        video.initializeVideoPlayer();
        // The event loop has to run for a moment, otherwise a toast raised later would be missed
        // and the count of zero would prove nothing.
        QTest::qWait(50);
        QVERIFY(!video.ready());
        QCOMPARE(toasts.size(), 0);
    }

    // Without an audio plug-in the load fails with the viewer's message; the view stays at zero.
    void audioLoadFailureIsShown() {
        AudioPageViewerCloudState audio;
        audio.setFile({{"url", "https://cdn/a.mp3"}});
        QSignalSpy toasts(ErrorSink::instance(), &ErrorSink::toastRequested);
        audio.initializeAudio();
        QTRY_COMPARE(toasts.size(), 1);
        // Only the start of the toast is compared, because text may follow the viewer's fixed
        // message.
        QVERIFY(toasts.at(0).at(0).toString().startsWith(AudioPageViewerCloudState::loadFailedText()));
        QCOMPARE(audio.durationText(), QStringLiteral("00:00"));
        QVERIFY(!audio.playing());
    }

    void vectorZoomLimits() {
        VectorPageViewerCloudState vector;
        QVERIFY(!vector.canReset());
        // Two steps down reach the floor of 0.5. The third call further on must leave the scale
        // there instead of going lower.
        vector.zoomOut();
        vector.zoomOut();
        QCOMPARE(vector.scale(), 0.5);
        QVERIFY(!vector.canZoomOut());
        vector.zoomOut();
        QCOMPARE(vector.scale(), 0.5);
        vector.resetZoom();
        // Twenty steps are more than the range holds, so the loop also shows that further calls at
        // the ceiling of 6.0 change nothing.
        for (int i = 0; i < 20; ++i) vector.zoomIn();
        QCOMPARE(vector.scale(), 6.0);
        QVERIFY(!vector.canZoomIn());
        QVERIFY(vector.canReset());
    }

    void vectorTintClosesThePalette() {
        VectorPageViewerCloudState vector;
        // The palette has 20 colours, and black is the last of them.
        QCOMPARE(vector.palette().size(), 21 - 1);
        QCOMPARE(vector.palette().last().value<QColor>(), QColor(Qt::black));
        vector.togglePalette();
        QVERIFY(vector.paletteOpen());
        vector.chooseTint(5);
        QVERIFY(!vector.paletteOpen());
        // QColor built from a plain RGB number ignores the alpha bits, so this is an opaque colour
        // even though the number has none set.
        QCOMPARE(vector.tint(), QColor(0x2196F3));
        vector.togglePalette();
        // An index of -1 removes the tint. Like choosing a colour, it also closes the palette.
        vector.chooseTint(-1);
        QVERIFY(!vector.tinted());
        QVERIFY(!vector.paletteOpen());
    }

    // Painted pixels take the tint, keeping their coverage; empty ones stay empty.
    void tintIsSourceIn() {
        // The rectangle covers the left half of a 10 by 10 picture, so x = 2 samples a painted
        // pixel and x = 8 an empty one.
        QSvgRenderer renderer(QByteArray("<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
                                         "<rect x='0' y='0' width='5' height='10' fill='#ff0000'/></svg>"));
        QVERIFY(renderer.isValid());
        // An invalid QColor means no tint, and the picture keeps its own red.
        const QImage plain = VectorPicture::render(renderer, QSize(10, 10), QColor());
        QCOMPARE(plain.pixelColor(2, 5), QColor(Qt::red));
        const QImage tinted = VectorPicture::render(renderer, QSize(10, 10), QColor(0x2196F3));
        QCOMPARE(tinted.pixelColor(2, 5), QColor(0x2196F3));
        QCOMPARE(tinted.pixelColor(8, 5).alpha(), 0);
    }

    void vectorPlacementIsCentredAndScaled() {
        // The picture is fitted whole and then zoomed around the centre. For 100 by 50 in 400 by
        // 400 the fit is the smaller of 4 and 8, giving 400 by 200 with 100 left above. A zoom of
        // 0.5 halves that to 200 by 100 at (100, 150).
        QCOMPARE(VectorPicture::placement(QSizeF(100, 50), QSizeF(400, 400), 1.0), QRectF(0, 100, 400, 200));
        QCOMPARE(VectorPicture::placement(QSizeF(100, 50), QSizeF(400, 400), 0.5), QRectF(100, 150, 200, 100));
        // A picture without a size gives an empty rectangle, so a caller must be ready for a
        // placement with nothing to draw.
        QVERIFY(VectorPicture::placement(QSizeF(), QSizeF(400, 400), 1.0).isEmpty());
    }
};

// The test class with Q_OBJECT is declared in this source file, so the moc output has to be
// included here as well, or its meta-object would not link.
VELMAR_TEST_MAIN(TestFileViewers)
#include "tst_file_viewers.moc"
