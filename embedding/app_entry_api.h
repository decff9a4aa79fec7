#pragma once

// The one C entry point of the App library, resolved by the embedding at run time.

class QQmlEngine;
class QQuickItem;

extern "C" {

struct VelmarAppContext {
    int abiVersion;         // VELMAR_APP_ABI_VERSION of the embedding that calls
    QQmlEngine* engine;     // owned by the embedding's view controller
    QQuickItem* container;  // the item App fills with its root view
};

// Returns 0 when App started, non-zero otherwise.
typedef int (*VelmarAppMainFn)(VelmarAppContext* context);
}

#define VELMAR_APP_ABI_VERSION 1
#define VELMAR_APP_ENTRY_SYMBOL "velmar_app_main"
