/*
 * Marks symbols as exported while the embedding library is built and as imported elsewhere.
 */
#pragma once

#include <QtCore/qglobal.h>

#if defined(VELMAR_EMBEDDING_LIBRARY)
#define VELMAR_EMBEDDING_EXPORT Q_DECL_EXPORT
#else
#define VELMAR_EMBEDDING_EXPORT Q_DECL_IMPORT
#endif
