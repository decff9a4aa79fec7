#include "host/software_raster.h"

#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QThreadPool>

#include <algorithm>

namespace velmar::host {

void keepRasterThreadsFew(QQuickWindow* window) {
    // The renderer is known from the first frame on; that frame is drawn after this.
    QObject::connect(window, &QQuickWindow::beforeSynchronizing, window, [window] {
        if (window->rendererInterface()->graphicsApi() != QSGRendererInterface::Software) return;
        QThreadPool* pool = QThreadPool::globalInstance();
        pool->setMaxThreadCount(std::min(pool->maxThreadCount(), kSoftwareRasterThreads));
    }, Qt::ConnectionType(Qt::DirectConnection | Qt::SingleShotConnection));
}

}  // namespace velmar::host
