#pragma once

namespace voui {

class PropStore;

/// Where the library's widgets find the app's stores. It owns none of them. An app fills it at start-up:
///
///     DataStores::Builder().setPropStore(&store);
class DataStores {
public:
    /// Fills the default registry.
    class Builder {
    public:
        Builder& setPropStore(PropStore* store);

    private:
        DataStores* _stores = getDefault();
    };

    /// An empty one, unless another was set first.
    static DataStores* getDefault();
    /// `stores` must last as long as the process. Call it before anything asks for the default.
    static void setDefault(DataStores* stores);

    explicit DataStores(PropStore* propStore = nullptr) : _propStore(propStore) {}

    /// Null until the app has set one.
    PropStore* getPropStore() const { return _propStore; }

private:
    static inline DataStores* _default = nullptr;

    PropStore* _propStore;
};

}  // namespace voui
