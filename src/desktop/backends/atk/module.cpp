// The accessibility module: loaded by the program only when an assistive technology asks for it.
// It keeps a copy of the program's tree as ATK objects, brings it up to date before every wait of
// the event loop (sending the bridge the events of what changed), and hands the objects to the
// AT-SPI2 bridge, whose D-Bus traffic runs in GLib's default main context, served by the
// program's own wait.
#include <atk-bridge.h>
#include <atk/atk.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "desktop/accessibility/accessible_host.h"
#include "desktop/backends/atk/node_object.h"
#include "desktop/window/wait_sources.h"

namespace accessibility {
namespace {

using desktop::AccessibleNode;
using desktop::AccessibleRole;

class ModuleTree;
ModuleTree* tree = nullptr;

// How many event listeners the bridge has added to ATK so far (see ModuleTree::AnnounceActivation).
unsigned listeners_added = 0;
guint (*atk_add_listener)(GSignalEmissionHook, const gchar*) = nullptr;

guint AddGlobalEventListener(GSignalEmissionHook listener, const gchar* event_type) {
  ++listeners_added;
  return atk_add_listener != nullptr ? atk_add_listener(listener, event_type) : 0;
}

// ----- the root: the application, whose children are the top-level windows -----

struct SaRoot {
  AtkObject parent;
};
struct SaRootClass {
  AtkObjectClass parent_class;
};

}  // namespace
}  // namespace accessibility

extern "C" {
static gint sa_root_n_children(AtkObject*);
static AtkObject* sa_root_ref_child(AtkObject*, gint);
typedef accessibility::SaRoot SaRoot;
typedef accessibility::SaRootClass SaRootClass;
G_DEFINE_TYPE(SaRoot, sa_root, ATK_TYPE_OBJECT)
static void sa_root_init(SaRoot*) {}
static void sa_root_class_init(SaRootClass* klass) {
  ATK_OBJECT_CLASS(klass)->get_n_children = sa_root_n_children;
  ATK_OBJECT_CLASS(klass)->ref_child = sa_root_ref_child;
}
}

namespace accessibility {
namespace {

class ModuleTree : public Tree, public desktop::WaitSource {
 public:
  explicit ModuleTree(desktop::AccessibleHost* host) : host_(host) {
    root_ = ATK_OBJECT(g_object_new(sa_root_get_type(), nullptr));
    root_->role = ATK_ROLE_APPLICATION;
    name_ = host->ProgramName();
    atk_object_set_name(root_, name_.c_str());
  }

  Node* Find(const void* id) override {
    if (id == nullptr) return nullptr;
    auto it = nodes_.find(id);
    return it == nodes_.end() ? nullptr : it->second.get();
  }
  AtkObject* Root() override { return root_; }
  desktop::AccessibleHost& Host() override { return *host_; }
  std::vector<Node*> GroupOf(const void* group) override {
    std::vector<Node*> out;
    Node* parent = Find(group);
    if (parent == nullptr) return out;
    for (const void* c : parent->children)
      if (Node* n = Find(c); n != nullptr && n->facts.role == AccessibleRole::kRadioButton && n->facts.group == group)
        out.push_back(n);
    return out;
  }
  const std::vector<const void*>& TopLevels() const { return tops_; }

  // Brings the copy up to date with the program's tree, telling the bridge what changed.
  void Sync(bool quiet) {
    std::vector<AccessibleNode> now = host_->Snapshot();
    std::map<const void*, std::vector<const void*>> children;
    std::vector<const void*> tops;
    std::map<const void*, bool> seen;
    for (const AccessibleNode& f : now) {
      seen[f.id] = true;
      (f.parent == nullptr ? tops : children[f.parent]).push_back(f.id);
    }
    // Gone nodes first: defunct, then out of their parent's children.
    std::vector<const void*> gone;
    for (auto& [id, node] : nodes_)
      if (!seen.contains(id)) gone.push_back(id);
    for (const void* id : gone) {
      Node* n = Find(id);
      if (!quiet) atk_object_notify_state_change(n->object, ATK_STATE_DEFUNCT, TRUE);
    }
    std::vector<std::unique_ptr<Node>> dropped;
    for (const void* id : gone) {
      auto it = nodes_.find(id);
      dropped.push_back(std::move(it->second));
      nodes_.erase(it);
    }
    // New and changed nodes.
    std::vector<std::pair<const void*, std::vector<const void*>>> old_children;
    for (AccessibleNode& f : now) {
      Node* n = Find(f.id);
      if (n == nullptr || n->facts.role != f.role) {
        auto fresh = std::make_unique<Node>();
        fresh->object = NewNodeObject(this, f.id, f.role);
        fresh->facts = f;
        fresh->children = children[f.id];
        if (n != nullptr) dropped.push_back(std::move(nodes_[f.id]));
        nodes_[f.id] = std::move(fresh);
        continue;
      }
      const AccessibleNode before = n->facts;
      old_children.emplace_back(f.id, n->children);
      n->facts = std::move(f);
      n->children = children[n->facts.id];
      if (!quiet) Announce(*n, before);
    }
    const std::vector<const void*> old_tops = tops_;
    tops_ = tops;
    if (!quiet) {
      for (auto& [id, before] : old_children) AnnounceChildren(Find(id)->object, before, Find(id)->children);
      AnnounceChildren(root_, old_tops, tops_);
    }
    for (auto& d : dropped) g_object_unref(d->object);
  }

  void Prepare(std::vector<pollfd>& fds, int& timeout_ms) override {
    if (released_) return;  // the exit step has begun: no bridge left to tell
    Sync(false);
    if (told_listeners_ != listeners_added) {
      AnnounceActivation();
      told_listeners_ = listeners_added;
    }
    GMainContext* ctx = g_main_context_default();
    if (!acquired_) acquired_ = g_main_context_acquire(ctx);
    g_main_context_prepare(ctx, &priority_);
    gint glib_timeout = -1;
    gint n = 0;
    while ((n = g_main_context_query(ctx, priority_, &glib_timeout, gfds_.data(), static_cast<gint>(gfds_.size()))) >
           static_cast<gint>(gfds_.size()))
      gfds_.resize(static_cast<size_t>(n));
    count_ = n;
    for (gint i = 0; i < n; ++i) fds.push_back({gfds_[i].fd, static_cast<short>(gfds_[i].events), 0});
    if (glib_timeout >= 0 && (timeout_ms < 0 || glib_timeout < timeout_ms)) timeout_ms = glib_timeout;
  }

  void Dispatch(const pollfd* fds, int count) override {
    if (released_) return;
    GMainContext* ctx = g_main_context_default();
    for (int i = 0; i < count && i < count_; ++i) gfds_[static_cast<size_t>(i)].revents = static_cast<gushort>(fds[i].revents);
    if (g_main_context_check(ctx, priority_, gfds_.data(), count_)) g_main_context_dispatch(ctx);
  }

  void Release() {
    if (acquired_) g_main_context_release(g_main_context_default());
    acquired_ = false;
    released_ = true;
  }

 private:
  // The bridge listens to our objects only once it knows a screen reader, after its first
  // exchange with the registry, and again each time one comes after all had gone. By then the
  // window was activated and a control took the focus: the screen reader would hear of neither
  // until the focus moved, and say nothing of the window it is in. So when the bridge begins to
  // listen, the active window, then the focused control, are told as if they had just become so.
  void AnnounceActivation() {
    for (std::uint32_t state : {desktop::kStateActive, desktop::kStateFocused})
      for (auto& [id, n] : nodes_)
        if ((n->facts.states & state) != 0) {
          AccessibleNode before = n->facts;
          before.states &= ~state;
          Announce(*n, before);
        }
  }

  void Announce(Node& n, const AccessibleNode& before) {
    AtkObject* o = n.object;
    if (n.facts.name != before.name) g_object_notify(G_OBJECT(o), "accessible-name");
    const std::uint32_t changed = n.facts.states ^ before.states;
    for (const StateMapping& m : StateMappings())
      if ((changed & m.bit) != 0) atk_object_notify_state_change(o, m.state, (n.facts.states & m.bit) != 0);
    if ((changed & desktop::kStateFocused) != 0 && (n.facts.states & desktop::kStateFocused) != 0) {
      G_GNUC_BEGIN_IGNORE_DEPRECATIONS
      atk_focus_tracker_notify(o);
      G_GNUC_END_IGNORE_DEPRECATIONS
    }
    if (n.facts.role == AccessibleRole::kEntry) {
      if (n.facts.text != before.text) {
        const gint removed = static_cast<gint>(g_utf8_strlen(before.text.c_str(), -1));
        const gint added = static_cast<gint>(g_utf8_strlen(n.facts.text.c_str(), -1));
        if (removed > 0) g_signal_emit_by_name(o, "text-changed::delete", 0, removed);
        if (added > 0) g_signal_emit_by_name(o, "text-changed::insert", 0, added);
      }
      if (n.facts.caret != before.caret) g_signal_emit_by_name(o, "text-caret-moved", n.facts.caret);
    }
  }

  void AnnounceChildren(AtkObject* parent, const std::vector<const void*>& before, const std::vector<const void*>& now) {
    if (before == now) return;
    for (size_t i = 0; i < before.size(); ++i)
      if (std::find(now.begin(), now.end(), before[i]) == now.end())
        g_signal_emit_by_name(parent, "children-changed::remove", static_cast<guint>(i), nullptr);
    for (size_t i = 0; i < now.size(); ++i)
      if (std::find(before.begin(), before.end(), now[i]) == before.end())
        if (Node* n = Find(now[i])) g_signal_emit_by_name(parent, "children-changed::add", static_cast<guint>(i), n->object);
  }

  desktop::AccessibleHost* host_;
  AtkObject* root_ = nullptr;
  std::string name_;
  std::map<const void*, std::unique_ptr<Node>> nodes_;
  std::vector<const void*> tops_;
  std::vector<GPollFD> gfds_ = std::vector<GPollFD>(16);
  gint count_ = 0;
  gint priority_ = 0;
  bool acquired_ = false;
  bool released_ = false;
  unsigned told_listeners_ = 0;
};

// ----- AtkUtil: the root and the toolkit's name -----

AtkObject* GetRoot() { return tree != nullptr ? tree->Root() : nullptr; }
const gchar* ToolkitName() { return "shopassist"; }
const gchar* ToolkitVersion() { return "1.0"; }

}  // namespace
}  // namespace accessibility

extern "C" {

static gint sa_root_n_children(AtkObject*) {
  return accessibility::tree != nullptr ? static_cast<gint>(accessibility::tree->TopLevels().size()) : 0;
}

static AtkObject* sa_root_ref_child(AtkObject*, gint i) {
  if (accessibility::tree == nullptr || i < 0) return nullptr;
  const auto& tops = accessibility::tree->TopLevels();
  if (i >= static_cast<gint>(tops.size())) return nullptr;
  accessibility::Node* n = accessibility::tree->Find(tops[static_cast<size_t>(i)]);
  return n != nullptr ? static_cast<AtkObject*>(g_object_ref(n->object)) : nullptr;
}

__attribute__((visibility("default"))) bool shopassist_accessibility_start(desktop::AccessibleHost* host) {
  using namespace accessibility;
  if (tree != nullptr) return true;
  AtkUtilClass* util = ATK_UTIL_CLASS(g_type_class_ref(ATK_TYPE_UTIL));
  util->get_root = GetRoot;
  util->get_toolkit_name = ToolkitName;
  util->get_toolkit_version = ToolkitVersion;
  atk_add_listener = util->add_global_event_listener;
  util->add_global_event_listener = AddGlobalEventListener;
  tree = new ModuleTree(host);
  tree->Sync(true);
  if (atk_bridge_adaptor_init(nullptr, nullptr) != 0) return false;
  host->AddWaitSource(tree);
  return true;
}

__attribute__((visibility("default"))) void shopassist_accessibility_stop() {
  if (accessibility::tree == nullptr) return;
  atk_bridge_adaptor_cleanup();
  accessibility::tree->Release();
}

}  // extern "C"
