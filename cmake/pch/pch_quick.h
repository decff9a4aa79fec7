// The core headers plus Qt Quick's, for the QML modules.
#pragma once
#include "cmake/pch/pch_core.h"
#include <QtQml/QQmlEngine>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
