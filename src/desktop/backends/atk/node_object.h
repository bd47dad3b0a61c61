#pragma once
// The ATK object of one node of the program's tree. It answers the bridge from the module's copy
// of the node (kept up to date between waits), never from the windows themselves; what it is
// asked to do goes to the host, which carries it out from the event loop.
#include <atk/atk.h>

#include <cstdint>
#include <span>
#include <vector>

#include "desktop/accessibility/accessible_host.h"

G_BEGIN_DECLS

struct SaNodeObject {
  AtkObject parent;
  void* tree;      // accessibility::Tree*
  const void* id;  // the node's id
};
struct SaNodeObjectClass {
  AtkObjectClass parent_class;
};

GType sa_node_object_get_type();

G_END_DECLS

namespace accessibility {

// What the module keeps of a node, beside its ATK object.
struct Node {
  desktop::AccessibleNode facts;
  AtkObject* object = nullptr;        // owned
  std::vector<const void*> children;  // ids, in order
};

// The module's copy of the tree, which the objects read.
class Tree {
 public:
  virtual ~Tree() = default;
  virtual Node* Find(const void* id) = 0;
  virtual AtkObject* Root() = 0;
  virtual desktop::AccessibleHost& Host() = 0;
  // All radio buttons of a group.
  virtual std::vector<Node*> GroupOf(const void* group) = 0;
};

// Our state bits and ATK's states, one to one except enabled (ATK's enabled and sensitive).
struct StateMapping {
  std::uint32_t bit;
  AtkStateType state;
};
std::span<const StateMapping> StateMappings();

// Makes the object of a node: with Action, Text and EditableText, Selection as its role needs.
AtkObject* NewNodeObject(Tree* tree, const void* id, desktop::AccessibleRole role);
AtkRole AtkRoleOf(desktop::AccessibleRole role);
// The node an object stands for (null when gone).
Node* NodeOf(AtkObject* object);

}  // namespace accessibility
