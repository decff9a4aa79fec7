#pragma once

#include "core/shared/configs/globals.h"
#include "core/shared/presenter/state/error_sink.h"
#include "core/shared/stores/church_sm_store.h"
#include "tests/support/sample_service.h"

#include <QObject>

namespace velmar::test {

// Each finance test starts on the sample church with no error dialog left open.
inline void startOnSampleChurch() {
    presenter::ErrorSink::instance()->resetForTests();
    churchSM()->setCurrent(Church("ibe-001", "ibe", "IBE", std::nullopt));
}

// A finance test class: one test gateway for the class, answering only what each test sets, and
// every test on the sample church. A class that needs more before each test overrides
// startEach (outside its slots, or it would run as a test) and calls this one first.
class FinanceTestCase : public QObject, protected UsesSampleService {
    Q_OBJECT
protected:
    virtual void startEach() {
        m_service.reset();
        startOnSampleChurch();
    }

private slots:
    void initTestCase() { m_service.start(SampleService::Replies::SetByTest); }
    void init() { startEach(); }
};

}  // namespace velmar::test
