#pragma once

#include "engine/core/Ref.h"

namespace engine {

class Node;

/// Something attached to a node and owned by it, such as a physics body.
class Component : public Ref {
public:
    /// Null while unattached.
    Node* getOwner() const { return _owner; }

protected:
    /// The owner joined a running scene, or was in one when the component was attached.
    virtual void onEnter() {}
    /// The owner is leaving its running scene, or the component is being detached from a running owner.
    virtual void onExit() {}

private:
    friend class Node;
    Node* _owner = nullptr;
};

}  // namespace engine
