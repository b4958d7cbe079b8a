/*
 * Keeps one registry for the whole process, which the builder fills and widgets read; a built-in
 * one steps in when none was set.
 */
#include "Velko/Classes/voui/DataStores.h"

#include "engine/core/Log.h"

namespace voui {

DataStores::Builder& DataStores::Builder::setPropStore(PropStore* store) {
    _stores->_propStore = store;
    return *this;
}

DataStores* DataStores::getDefault() {
    static DataStores builtIn;
    if (!_default) _default = &builtIn;
    return _default;
}

void DataStores::setDefault(DataStores* stores) {
    // The error is only logged. The new registry still takes over, while a builder made earlier
    // goes on filling the old one.
    if (_default) engine::log::error("Assertion failed in setDefault: there is a default already");
    _default = stores;
}

}  // namespace voui
