#pragma once
// The ATK objects that stand for accessible nodes: one GObject type per set
// of interfaces a node needs, one object per node for as long as its window
// lives, and the application's root object above the top-level windows.
#include <atk/atk.h>

#include <string>
#include <vector>

#include "platform/access/AccessTypes.h"

namespace platform::atk {

struct NodeData {
    AccessNode node;
    // Strings ATK hands out without a copy stay here until the next ask.
    std::string name;
    std::string description;
    std::string actionName;
    std::string keyBinding;
    // The children the desktop was last told of.
    std::vector<AccessNode> children;
    bool childrenKnown = false;
};

struct NodeObject {
    AtkObject parent;
    NodeData* data;
};

// The node behind an object of ours; null for another object.
NodeData* DataOf(gpointer object);
// The object of a node: made when create is set, else null if there is
// none yet. The cache keeps the reference.
AtkObject* ObjectFor(const AccessNode& node, bool create = true);
AtkObject* RootObject();
void SetProgramName(const std::string& name);
// Drops the objects of a window's nodes; they turn defunct.
void ForgetWindow(Hwnd hwnd);
void ForgetAll();
// The children of node (a null node: the root) as now, noted as told.
std::vector<AccessNode> CurrentChildren(AtkObject* object);
// Display pixels per program pixel.
int Scale();

// Interface set-up, one per interface (AtkInterfaces.cpp).
void InitComponent(AtkComponentIface* iface);
void InitAction(AtkActionIface* iface);
void InitText(AtkTextIface* iface);
void InitValue(AtkValueIface* iface);
void InitSelection(AtkSelectionIface* iface);

}  // namespace platform::atk
