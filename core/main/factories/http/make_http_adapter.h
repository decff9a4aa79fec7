#pragma once

#include "core/infra/http/http_adapter.h"

class QNetworkAccessManager;

namespace velmar {

// A new adapter around the injected client, if one is installed, else the process's shared
// client (one for the whole process: keep-alive and TLS sessions are reused).
HttpAdapter makeHttpAdapter();

// Start-up: sessions are renewed through the auth facade (the adapter itself does not know it).
void registerSessionRenewal();

// Tests and tools may install their own client; nullptr goes back to the shared one.
void setInjectedHttpClient(QNetworkAccessManager* client);
QNetworkAccessManager* sharedHttpClient();
// The client downloads use: the one above when called from its thread (the usual case), else a
// client owned by the calling thread.
QNetworkAccessManager* httpClientForThisThread();

}  // namespace velmar
