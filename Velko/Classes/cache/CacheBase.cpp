/*
 * Searches the list under the first name for a free node, makes one when there is none, and
 * searches again before resetting the node and handing it out.
 */
#include "Velko/Classes/cache/CacheBase.h"

using namespace engine;

Node* CacheBase::get(const Names& names) {
    if (names.empty()) return nullptr;
    Node* node = findFree(names.front());
    if (!node) {
        preload(names, kGrowthBatch);
        node = findFree(names.front());
    }
    if (node) resetNodeStates(node);
    return node;
}

void CacheBase::preload(const Names& names, int count) {
    if (names.empty()) return;
    for (int made = 0; made < count; ++made) {
        Node* node = create(names);
        if (!node) return;
        _entries[names.front()].emplace_back(node);
    }
}

void CacheBase::clearCacheForFile(const std::string& file) {
    _entries.erase(file);
}

void CacheBase::resetNodeStates(Node* node) {
    if (_resetCallback) _resetCallback(node);
}

Node* CacheBase::findFree(const std::string& key) {
    // An unknown key gets an empty list here, so the loop simply finds nothing.
    for (Node* node : _entries[key]) {
        if (isObjectValid(node)) return node;
    }
    return nullptr;
}
