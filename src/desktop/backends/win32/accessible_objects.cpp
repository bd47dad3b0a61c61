// The tree's header before this file's own, which brings windows.h (see there).
#include "desktop/accessibility/window_tree_host.h"
#include "desktop/backends/pixel_scale.h"
#include "desktop/backends/win32/accessible_objects.h"
#include "desktop/backends/win32/wide_text.h"

#include <algorithm>
#include <string>

#include <oleacc.h>
// commdlg.h's name for its find-and-replace dialog, which would rename the tree's call.
#undef ReplaceText

namespace desktop {

// State that the server and every NodeObject hold through one shared_ptr, so an object a screen
// reader still has can go on answering from the tree after the server that made it has gone.
struct AccessibleServer::Shared {
  WindowTreeHost tree;
  // Stays 1 until SetScale is called; accLocation and accHitTest read it on every call, so a new
  // scale applies to objects already handed out.
  int scale = 1;
  // A screen reader names a node in a WinEvent by a child id of the window's client object: each
  // node gets a negative one of its own, kept for as long as the program runs.
  std::map<const void*, LONG> ids;
  // The reverse of `ids`, so that Resolve can turn a WinEvent's child id back into its node.
  std::map<LONG, const void*> nodes;

  // The new id is minus the map's size before the insert, less one: the first node gets -1, and
  // with two nodes known the next gets -3. Entries are never erased, so each new node gets an id
  // no other has. A node already known keeps its id, and the computed value is discarded.
  LONG IdOf(const void* node) {
    const auto [it, added] = ids.try_emplace(node, -static_cast<LONG>(ids.size()) - 1);
    if (added) nodes[it->second] = node;
    return it->second;
  }
  // Null for any id never given out, including positive ones.
  const void* NodeOf(LONG id) const {
    const auto it = nodes.find(id);
    return it == nodes.end() ? nullptr : it->second;
  }
};

namespace {

using Nodes = std::vector<AccessibleNode>;

// Linear search of one snapshot; the pointer is valid only while that snapshot lives, and is null
// when the node is absent.
const AccessibleNode* Find(const Nodes& nodes, const void* id) {
  const auto it = std::find_if(nodes.begin(), nodes.end(), [id](const AccessibleNode& n) { return n.id == id; });
  return it == nodes.end() ? nullptr : &*it;
}

// Children come in the snapshot's order, which fixes the 1-based child numbers in Resolve, the
// sibling order in accNavigate and the page index in SelectPage; an id of null gives the top-level
// nodes.
std::vector<const AccessibleNode*> ChildrenOf(const Nodes& nodes, const void* id) {
  std::vector<const AccessibleNode*> out;
  for (const AccessibleNode& n : nodes)
    if (n.parent == id) out.push_back(&n);
  return out;
}

// A node counts as within itself. The walk up stops at a null parent or at a parent missing from
// the snapshot.
bool IsWithin(const Nodes& nodes, const AccessibleNode* n, const void* ancestor) {
  for (; n != nullptr; n = Find(nodes, n->parent))
    if (n->id == ancestor) return true;
  return false;
}

// Climbs to the node whose parent is null; gives null when a parent on the way is missing from the
// snapshot.
const void* TopOf(const Nodes& nodes, const AccessibleNode* n) {
  while (n != nullptr && n->parent != nullptr) n = Find(nodes, n->parent);
  return n != nullptr ? n->id : nullptr;
}

// A role with no case of its own also answers as a client area.
long RoleOf(const AccessibleNode& n) {
  switch (n.role) {
    case AccessibleRole::kFrame:
      return ROLE_SYSTEM_CLIENT;  // a window's client area: Windows' own object is the frame
    case AccessibleRole::kAlert:
      return ROLE_SYSTEM_ALERT;
    case AccessibleRole::kPanel:
      return ROLE_SYSTEM_PANE;
    case AccessibleRole::kPushButton:
      return ROLE_SYSTEM_PUSHBUTTON;
    case AccessibleRole::kCheckBox:
      return ROLE_SYSTEM_CHECKBUTTON;
    case AccessibleRole::kRadioButton:
      return ROLE_SYSTEM_RADIOBUTTON;
    case AccessibleRole::kEntry:
      return ROLE_SYSTEM_TEXT;
    case AccessibleRole::kLabel:
      return ROLE_SYSTEM_STATICTEXT;
    case AccessibleRole::kLink:
      return ROLE_SYSTEM_LINK;
    case AccessibleRole::kImage:
      return ROLE_SYSTEM_GRAPHIC;
    case AccessibleRole::kPageTabList:
      return ROLE_SYSTEM_PAGETABLIST;
    case AccessibleRole::kPageTab:
      return ROLE_SYSTEM_PAGETAB;
    case AccessibleRole::kMenu:
      return ROLE_SYSTEM_MENUPOPUP;
    case AccessibleRole::kToolTip:
      return ROLE_SYSTEM_TOOLTIP;
  }
  return ROLE_SYSTEM_CLIENT;
}

// Showing and enabled are inverted: a node lacking them is invisible or unavailable. An entry that
// is not editable is read-only, and every link is linked.
long StatesOf(const AccessibleNode& n) {
  long s = 0;
  if ((n.states & kStateShowing) == 0) s |= STATE_SYSTEM_INVISIBLE;
  if ((n.states & kStateEnabled) == 0) s |= STATE_SYSTEM_UNAVAILABLE;
  if ((n.states & kStateFocusable) != 0) s |= STATE_SYSTEM_FOCUSABLE;
  if ((n.states & kStateFocused) != 0) s |= STATE_SYSTEM_FOCUSED;
  if ((n.states & kStateChecked) != 0) s |= STATE_SYSTEM_CHECKED;
  if ((n.states & kStateSelectable) != 0) s |= STATE_SYSTEM_SELECTABLE;
  if ((n.states & kStateSelected) != 0) s |= STATE_SYSTEM_SELECTED;
  if ((n.states & kStateDefault) != 0) s |= STATE_SYSTEM_DEFAULT;
  if (n.role == AccessibleRole::kEntry && (n.states & kStateEditable) == 0) s |= STATE_SYSTEM_READONLY;
  if (n.role == AccessibleRole::kLink) s |= STATE_SYSTEM_LINKED;
  return s;
}

// The words a screen reader says for the default action, as Windows' own controls have them.
const wchar_t* DefaultActionOf(const AccessibleNode& n) {
  // The order matters: a page tab says Switch even without actions, and Jump wins over Click. A
  // check box names the change a press would make, so a checked box says Uncheck. Null when the
  // node has neither Jump nor Click, which the caller answers with S_FALSE.
  if (n.role == AccessibleRole::kPageTab) return L"Switch";
  if (std::find(n.actions.begin(), n.actions.end(), AccessibleAction::kJump) != n.actions.end()) return L"Jump";
  if (std::find(n.actions.begin(), n.actions.end(), AccessibleAction::kClick) == n.actions.end()) return nullptr;
  if (n.role == AccessibleRole::kCheckBox) return (n.states & kStateChecked) != 0 ? L"Uncheck" : L"Check";
  if (n.role == AccessibleRole::kRadioButton) return L"Check";
  return L"Press";
}

// The length is passed explicitly, so the BSTR holds every converted unit; as COM's rule for
// out-parameters has it, the caller frees it.
BSTR Bstr(const std::string& utf8) {
  const std::wstring wide = WideFromUtf8(utf8);
  return SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
}

// One node of the tree. It keeps only the node's id: every call reads the tree as it is now, and
// a node that has gone meanwhile answers that it is no longer there.
class NodeObject final : public IAccessible {
 public:
  // The count starts at 1 (refs_), so whoever calls new owns the first reference.
  NodeObject(std::shared_ptr<AccessibleServer::Shared> shared, const void* id, HWND hwnd)
      : shared_(std::move(shared)), id_(id), hwnd_(hwnd) {}

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    // All three interfaces are answered with the same pointer, since IAccessible derives from
    // IDispatch and that from IUnknown.
    if (out == nullptr) return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_IAccessible) {
      *out = static_cast<IAccessible*>(this);
      AddRef();
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&refs_)); }
  // Deleting at zero is the only way an object ends, as the destructor is private.
  ULONG STDMETHODCALLTYPE Release() override {
    const LONG left = InterlockedDecrement(&refs_);
    if (left == 0) delete this;
    return static_cast<ULONG>(left);
  }

  // IDispatch: screen readers call the interface itself, never through Invoke.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    // A count of 0 tells clients there is no type information to ask for.
    if (count == nullptr) return E_POINTER;
    *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
    return E_NOTIMPL;
  }

  // IAccessible
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    if (parent == nullptr) return E_POINTER;
    *parent = nullptr;
    // Each call takes a fresh snapshot, so the answer reflects the tree at that moment.
    const Nodes nodes = shared_->tree.Snapshot();
    const AccessibleNode* self = Find(nodes, id_);
    // The node has left the tree since this object was made.
    if (self == nullptr) return RPC_E_DISCONNECTED;
    if (self->parent == nullptr) {
      // The client area's parent is the window itself, whose object Windows makes.
      return CreateStdAccessibleObject(hwnd_, OBJID_WINDOW, IID_IDispatch, reinterpret_cast<void**>(parent));
    }
    *parent = Object(self->parent);
    return S_OK;
  }
  // Counts direct children only; deeper nodes are reached through them or by their negative ids.
  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
    if (count == nullptr) return E_POINTER;
    const Nodes nodes = shared_->tree.Snapshot();
    if (Find(nodes, id_) == nullptr) return RPC_E_DISCONNECTED;
    *count = static_cast<LONG>(ChildrenOf(nodes, id_).size());
    return S_OK;
  }
  // Through Resolve, a negative id of any node below this one yields an object of that node, not
  // only a direct child.
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** out) override {
    if (out == nullptr) return E_POINTER;
    *out = nullptr;
    const Nodes nodes = shared_->tree.Snapshot();
    const AccessibleNode* n = Resolve(nodes, child);
    if (n == nullptr) return E_INVALIDARG;
    if (n->id == id_) return S_FALSE;  // no object of its own other than this one
    *out = Object(n->id);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    return Answer(child, name, [](const AccessibleNode& n, BSTR* out) {
      *out = Bstr(n.name);
      return S_OK;
    });
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    return Answer(child, value, [](const AccessibleNode& n, BSTR* out) {
      // Only entries have a value; any other node answers S_FALSE with the null BSTR Answer left.
      if (n.role != AccessibleRole::kEntry) return S_FALSE;
      *out = Bstr(n.text);
      return S_OK;
    });
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* out) override { return Nothing(child, out); }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* out) override { return Nothing(child, out); }
  // Does not go through Answer, so it answers S_FALSE even for a node that has gone.
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT, LONG* topic) override {
    if (file != nullptr) *file = nullptr;
    if (topic != nullptr) *topic = 0;
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* out) override { return Nothing(child, out); }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    return Answer(child, role, [](const AccessibleNode& n, VARIANT* out) {
      out->vt = VT_I4;
      out->lVal = RoleOf(n);
      return S_OK;
    });
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    return Answer(child, state, [](const AccessibleNode& n, VARIANT* out) {
      out->vt = VT_I4;
      out->lVal = StatesOf(n);
      return S_OK;
    });
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    return Answer(child, action, [](const AccessibleNode& n, BSTR* out) {
      const wchar_t* words = DefaultActionOf(n);
      if (words == nullptr) return S_FALSE;
      *out = SysAllocString(words);
      return S_OK;
    });
  }
  // Gives the first focused node at or below this one in snapshot order: this node itself comes
  // back as CHILDID_SELF, any other as an object. S_FALSE leaves the variant empty.
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
    if (focus == nullptr) return E_POINTER;
    VariantInit(focus);
    const Nodes nodes = shared_->tree.Snapshot();
    if (Find(nodes, id_) == nullptr) return RPC_E_DISCONNECTED;
    for (const AccessibleNode& n : nodes) {
      if ((n.states & kStateFocused) == 0 || !IsWithin(nodes, &n, id_)) continue;
      PutNode(n.id, focus);
      return S_OK;
    }
    return S_FALSE;
  }
  // Only a direct child that is a selected page tab counts. Unlike get_accFocus, it does not check
  // that this node is still in the tree.
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
    if (selection == nullptr) return E_POINTER;
    VariantInit(selection);
    const Nodes nodes = shared_->tree.Snapshot();
    for (const AccessibleNode* c : ChildrenOf(nodes, id_)) {
      if (c->role != AccessibleRole::kPageTab || (c->states & kStateSelected) == 0) continue;
      PutNode(c->id, selection);
      return S_OK;
    }
    return S_FALSE;
  }
  // The two flags are handled independently, and any other flag is ignored; S_OK is returned even
  // when nothing was asked of the tree.
  HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
    const Nodes nodes = shared_->tree.Snapshot();
    const AccessibleNode* n = Resolve(nodes, child);
    if (n == nullptr) return E_INVALIDARG;
    if ((flags & SELFLAG_TAKEFOCUS) != 0) shared_->tree.Focus(n->id);
    if ((flags & SELFLAG_TAKESELECTION) != 0 && n->role == AccessibleRole::kPageTab) SelectPage(nodes, *n);
    return S_OK;
  }
  // The tree's rectangle is in our pixels: at scale 2 a node at left 10 and 30 wide answers 20 and
  // 60.
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override {
    if (left == nullptr || top == nullptr || width == nullptr || height == nullptr) return E_POINTER;
    const Nodes nodes = shared_->tree.Snapshot();
    const AccessibleNode* n = Resolve(nodes, child);
    if (n == nullptr) return E_INVALIDARG;
    const int scale = shared_->scale;
    *left = n->screen.left * scale;
    *top = n->screen.top * scale;
    *width = n->screen.Width() * scale;
    *height = n->screen.Height() * scale;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
    if (end == nullptr) return E_POINTER;
    VariantInit(end);
    const Nodes nodes = shared_->tree.Snapshot();
    const AccessibleNode* from = Resolve(nodes, start);
    if (from == nullptr) return E_INVALIDARG;
    const AccessibleNode* to = nullptr;
    if (direction == NAVDIR_FIRSTCHILD || direction == NAVDIR_LASTCHILD) {
      const auto children = ChildrenOf(nodes, from->id);
      // First and last follow the snapshot's order of children; a node without children answers
      // S_FALSE.
      if (!children.empty()) to = direction == NAVDIR_FIRSTCHILD ? children.front() : children.back();
    } else if (direction == NAVDIR_NEXT || direction == NAVDIR_PREVIOUS) {
      // A top-level node is never given a sibling, as the parent test below excludes it.
      const auto siblings = ChildrenOf(nodes, from->parent);
      const auto at = std::find(siblings.begin(), siblings.end(), from);
      if (from->parent != nullptr && at != siblings.end()) {
        if (direction == NAVDIR_NEXT && at + 1 != siblings.end()) to = *(at + 1);
        if (direction == NAVDIR_PREVIOUS && at != siblings.begin()) to = *(at - 1);
      }
    } else {
      return E_NOTIMPL;  // the spatial directions: screen readers walk the tree
    }
    if (to == nullptr) return S_FALSE;
    PutNode(to->id, end);
    return S_OK;
  }
  // Only nodes at or below this one are hit, and depth counts the ancestors present in the
  // snapshot. A button at depth 2 inside a panel at depth 1, both under the point, gives the
  // button; with `>=` a later node of equal depth replaces an earlier one.
  HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* hit) override {
    if (hit == nullptr) return E_POINTER;
    VariantInit(hit);
    const Nodes nodes = shared_->tree.Snapshot();
    // Screen pixels are divided back into our pixels before the tree's rectangles are tested.
    const desktop::Point at{Unscale(x, shared_->scale), Unscale(y, shared_->scale)};
    // The deepest shown node under the point; later siblings lie above earlier ones.
    const AccessibleNode* found = nullptr;
    int found_depth = -1;
    for (const AccessibleNode& n : nodes) {
      if ((n.states & kStateShowing) == 0 || !n.screen.Contains(at) || !IsWithin(nodes, &n, id_)) continue;
      int depth = 0;
      for (const AccessibleNode* p = Find(nodes, n.parent); p != nullptr; p = Find(nodes, p->parent)) ++depth;
      if (depth >= found_depth) {
        found = &n;
        found_depth = depth;
      }
    }
    if (found == nullptr) return S_FALSE;
    PutNode(found->id, hit);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    const Nodes nodes = shared_->tree.Snapshot();
    const AccessibleNode* n = Resolve(nodes, child);
    if (n == nullptr) return E_INVALIDARG;
    // A page tab is selected through its parent whether or not it has actions of its own.
    if (n->role == AccessibleRole::kPageTab) {
      SelectPage(nodes, *n);
      return S_OK;
    }
    // Otherwise the node's first action is asked for; with none there is nothing to do.
    if (n->actions.empty()) return DISP_E_MEMBERNOTFOUND;
    shared_->tree.Act(n->id, n->actions.front());
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
  // Only an editable entry takes a value, and it replaces the whole text (from 0 to -1); a null
  // BSTR counts as empty, as COM's BSTRs have it.
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
    const Nodes nodes = shared_->tree.Snapshot();
    const AccessibleNode* n = Resolve(nodes, child);
    if (n == nullptr) return E_INVALIDARG;
    if (n->role != AccessibleRole::kEntry || (n->states & kStateEditable) == 0) return E_NOTIMPL;
    shared_->tree.ReplaceText(n->id, 0, -1, Utf8FromWide(value != nullptr ? value : L""));
    return S_OK;
  }

 private:
  ~NodeObject() = default;

  // The new object's single reference passes to whoever receives it.
  IDispatch* Object(const void* id) const { return new NodeObject(shared_, id, hwnd_); }

  // A node as a VARIANT of an answer: this object itself, or an object of its own.
  void PutNode(const void* id, VARIANT* out) const {
    if (id == id_) {
      out->vt = VT_I4;
      out->lVal = CHILDID_SELF;
      return;
    }
    out->vt = VT_DISPATCH;
    out->pdispVal = Object(id);
  }

  // The node a child id means: this one (CHILDID_SELF), its n-th child (1 on), or any node below
  // it by the id WinEvents name it with (negative).
  const AccessibleNode* Resolve(const Nodes& nodes, const VARIANT& child) const {
    // A child id of any other variant type is rejected, as is any id once this node has gone.
    if (child.vt != VT_I4) return nullptr;
    const AccessibleNode* self = Find(nodes, id_);
    if (self == nullptr) return nullptr;
    if (child.lVal == CHILDID_SELF) return self;
    if (child.lVal > 0) {
      const auto children = ChildrenOf(nodes, id_);
      // With three children, child 2 is children[1]; 4 or more gives null.
      return static_cast<size_t>(child.lVal) <= children.size() ? children[child.lVal - 1] : nullptr;
    }
    // A negative id must name a node still in the snapshot and at or below this one.
    const AccessibleNode* n = Find(nodes, shared_->NodeOf(child.lVal));
    return n != nullptr && IsWithin(nodes, n, id_) ? n : nullptr;
  }

  // Shared by the getters that take a child id: the out value is cleared first, so every failure
  // leaves it empty (a zeroed VARIANT is VT_EMPTY), and `fill` runs only on a resolved node.
  template <typename Out, typename Fill>
  HRESULT Answer(const VARIANT& child, Out* out, Fill fill) const {
    if (out == nullptr) return E_POINTER;
    *out = Out{};
    const Nodes nodes = shared_->tree.Snapshot();
    const AccessibleNode* n = Resolve(nodes, child);
    // A bad child id of a live node is an invalid argument; any id on a node that has gone is a
    // disconnection.
    if (n == nullptr) return Find(nodes, id_) == nullptr ? RPC_E_DISCONNECTED : E_INVALIDARG;
    return fill(*n, out);
  }

  // For properties the tree does not have: S_FALSE with a null BSTR for a live node, and Answer's
  // errors otherwise.
  HRESULT Nothing(const VARIANT& child, BSTR* out) const {
    return Answer(child, out, [](const AccessibleNode&, BSTR*) { return S_FALSE; });
  }

  // The tree takes a page as its parent and its index among the parent's children, counted in this
  // snapshot.
  void SelectPage(const Nodes& nodes, const AccessibleNode& page) const {
    const auto pages = ChildrenOf(nodes, page.parent);
    const auto at = std::find(pages.begin(), pages.end(), &page);
    shared_->tree.SelectPage(page.parent, static_cast<int>(at - pages.begin()));
  }

  // The creator's reference; see the constructor.
  LONG refs_ = 1;
  std::shared_ptr<AccessibleServer::Shared> shared_;
  const void* id_;
  HWND hwnd_;
};

// Only these four bits are compared, so a change of focusable, selectable, default or editable
// raises no state event; focus is told as a focus event of its own.
bool StatesTold(std::uint32_t a, std::uint32_t b) {
  constexpr std::uint32_t kTold = kStateChecked | kStateSelected | kStateEnabled | kStateShowing;
  return (a & kTold) == (b & kTold);
}

}  // namespace

// Shared is made here and only handed on, so every object made later shares this tree and scale.
AccessibleServer::AccessibleServer() : shared_(std::make_shared<Shared>()) {}

void AccessibleServer::SetScale(int scale) { shared_->scale = scale; }

LRESULT AccessibleServer::Answer(HWND hwnd, const void* top, WPARAM wparam, LPARAM lparam) {
  // Only the client object is ours; 0 sends the message on to Windows (the backend then calls
  // DefWindowProcW).
  if (static_cast<LONG>(lparam) != static_cast<LONG>(OBJID_CLIENT)) return 0;
  auto* object = new NodeObject(shared_, top, hwnd);
  // LresultFromObject takes its own reference to the object, so ours is dropped right after and
  // the object lives on for the client.
  const LRESULT result = LresultFromObject(IID_IAccessible, wparam, object);
  object->Release();
  return result;
}

bool AccessibleServer::SomeoneListens() {
  // These six are exactly the events Changes can raise; a hook for any one of them is enough to
  // read the tree.
  for (DWORD event : {EVENT_OBJECT_FOCUS, EVENT_OBJECT_STATECHANGE, EVENT_OBJECT_VALUECHANGE,
                      EVENT_OBJECT_NAMECHANGE, EVENT_SYSTEM_MENUPOPUPSTART, EVENT_SYSTEM_MENUPOPUPEND})
    if (IsWinEventHookInstalled(event)) return true;
  return false;
}

std::vector<AccessibleServer::Change> AccessibleServer::Changes() {
  Nodes now = shared_->tree.Snapshot();
  std::vector<Change> changes;
  // A top-level node is told as the window's client object itself; any other node by its negative
  // id, which Resolve maps back to it.
  auto tell = [&](DWORD event, const AccessibleNode& n) {
    const void* top = TopOf(now, &n);
    changes.push_back({event, top, n.id == top ? CHILDID_SELF : shared_->IdOf(n.id)});
  };
  if (!listened_) {
    // The first look since someone began to listen: what changed before is not known, so the
    // focus is told as it now is, for a listener that came just before the user moved it.
    listened_ = true;
    for (const AccessibleNode& n : now)
      if ((n.states & kStateFocused) != 0) tell(EVENT_OBJECT_FOCUS, n);
    last_ = std::move(now);
    return changes;
  }
  for (const AccessibleNode& n : now) {
    const AccessibleNode* before = Find(last_, n.id);
    // A node that is new, or whose role has changed, is told only as a menu opening or as taking
    // the focus, with no name or state events.
    if (before == nullptr || before->role != n.role) {
      if (n.role == AccessibleRole::kMenu) tell(EVENT_SYSTEM_MENUPOPUPSTART, n);
      if ((n.states & kStateFocused) != 0) tell(EVENT_OBJECT_FOCUS, n);
      continue;
    }
    if (n.name != before->name) tell(EVENT_OBJECT_NAMECHANGE, n);
    if (!StatesTold(n.states, before->states)) tell(EVENT_OBJECT_STATECHANGE, n);
    if (n.role == AccessibleRole::kEntry && n.text != before->text) tell(EVENT_OBJECT_VALUECHANGE, n);
    if ((n.states & kStateFocused) != 0 && (before->states & kStateFocused) == 0) tell(EVENT_OBJECT_FOCUS, n);
  }
  // The gone menu's own id is passed as `top`, so the event goes out only if `window_of` finds a
  // window for it.
  for (const AccessibleNode& gone : last_)
    if (gone.role == AccessibleRole::kMenu && Find(now, gone.id) == nullptr)
      changes.push_back({EVENT_SYSTEM_MENUPOPUPEND, gone.id, CHILDID_SELF});
  // The snapshot becomes the base of the next comparison, so each change is told once.
  last_ = std::move(now);
  return changes;
}

}  // namespace desktop
