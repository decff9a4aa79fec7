/*
 * Gives the page the link of the current church, read from the church store on each call. No
 * church and a church without a link both give an empty text.
 */
#include "dashboard/features/church/home/current_church.h"

#include "core/shared/stores/church_sm_store.h"

namespace velmar::church_home {

CurrentChurch::CurrentChurch(QObject* parent) : QObject(parent) {
    connect(ChurchSMStore::instance(), &ChurchSMStore::currentChanged, this, &CurrentChurch::changed);
}

QString CurrentChurch::linkUrl() const {
    const auto& church = ChurchSMStore::instance()->current();
    return church ? church->linkUrl.value_or(QString()) : QString();
}

}  // namespace velmar::church_home

#include "moc_current_church.cpp"
