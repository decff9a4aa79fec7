#pragma once

class QQuickWindow;

namespace velmar::host {

// The most threads the global pool keeps once the window is drawn by the software renderer.
inline constexpr int kSoftwareRasterThreads = 2;

// Without a GPU the window is drawn by Qt's raster engine, which splits every tall fill (the
// window's background, each card) into slices run on the global thread pool while the UI
// thread waits for them. Waking a thread for each slice costs more than the slice saves, and a
// frame has many such fills: once the window's scene graph turns out to be the software one,
// the pool keeps at most two threads, enough for the parallel fills and its background work
// (picture decoding). Drawing on a GPU leaves the pool as it is.
void keepRasterThreadsFew(QQuickWindow* window);

}  // namespace velmar::host
