#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/Node.h"

/// A pool of nodes by file name. It keeps every node that it has made, and hands out the oldest free one.
class CacheBase {
public:
    /// The files of one node. The first is the key.
    using Names = std::vector<std::string>;
    using ResetCallback = std::function<void(engine::Node*)>;

    virtual ~CacheBase() = default;

    /// Makes a node when none is free; null when that fails.
    engine::Node* get(const Names& names);
    void preload(const Names& names, int count);

    void setResetCallback(ResetCallback callback) { _resetCallback = std::move(callback); }

    /// Nodes in use live on with their parents.
    void clear() { _entries.clear(); }
    void clearCacheForFile(const std::string& file);

protected:
    virtual engine::Node* create(const Names& names) = 0;
    /// Whether the node is free.
    virtual bool isObjectValid(const engine::Node* node) const { return !node->getParent(); }
    /// Readies a node that is being handed out. Overrides call the base first.
    virtual void resetNodeStates(engine::Node* node);

private:
    static constexpr int kGrowthBatch = 1;

    engine::Node* findFree(const std::string& key);

    std::unordered_map<std::string, std::vector<engine::RefPtr<engine::Node>>> _entries;
    ResetCallback _resetCallback;
};
