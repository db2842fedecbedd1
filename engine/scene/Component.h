#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {

/// A named piece of behaviour attached to a node, which holds it. See Node::addComponent.
class Component : public Object {
public:
    virtual bool init() { return true; }

    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    /// Null until it is attached, and once the node is gone.
    Node* owner() const { return m_owner; }

private:
    friend class Node;

    std::string m_name;
    Weak<Node> m_owner;
};

}  // namespace engine
