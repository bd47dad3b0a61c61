/*
 * Implements the ATK objects that stand for the nodes of the module's copy of the tree. An object
 * holds only its tree and its node id. Every callback finds the node again through NodeOf, so an
 * object whose node has been dropped answers as empty or defunct. Reads are served from the node's
 * cached facts and child ids. Requests (focus, actions, text edits, page selection) go to the
 * host, which carries them out later from the event loop, so a callback's TRUE means only that the
 * request was passed on. Subtypes chosen by role add the Action, Text and EditableText, or
 * Selection interfaces.
 */
#include "desktop/backends/atk/node_object.h"

#include <cstring>
#include <string>

using desktop::AccessibleAction;
using desktop::AccessibleRole;

namespace accessibility {
namespace {

// The tree is kept untyped in the object struct and cast back here.
Tree* TreeOf(AtkObject* o) { return static_cast<Tree*>(reinterpret_cast<SaNodeObject*>(o)->tree); }

AtkObject* ObjectOf(Tree* tree, const void* id) {
  Node* n = tree->Find(id);
  return n != nullptr ? n->object : nullptr;
}

// ----- AtkObject -----

const gchar* GetName(AtkObject* o) {
  Node* n = NodeOf(o);
  return n != nullptr ? n->facts.name.c_str() : nullptr;
}

AtkObject* GetParent(AtkObject* o) {
  Node* n = NodeOf(o);
  if (n == nullptr) return nullptr;
  // A top-level node answers with the application root as its parent. A parent missing from the
  // copy gives null.
  return n->facts.parent != nullptr ? ObjectOf(TreeOf(o), n->facts.parent) : TreeOf(o)->Root();
}

gint GetNChildren(AtkObject* o) {
  Node* n = NodeOf(o);
  return n != nullptr ? static_cast<gint>(n->children.size()) : 0;
}

AtkObject* RefChild(AtkObject* o, gint i) {
  Node* n = NodeOf(o);
  if (n == nullptr || i < 0 || i >= static_cast<gint>(n->children.size())) return nullptr;
  AtkObject* child = ObjectOf(TreeOf(o), n->children[static_cast<size_t>(i)]);
  return child != nullptr ? static_cast<AtkObject*>(g_object_ref(child)) : nullptr;
}

gint GetIndexInParent(AtkObject* o) {
  Node* n = NodeOf(o);
  if (n == nullptr) return -1;
  Tree* tree = TreeOf(o);
  if (n->facts.parent == nullptr) {
    AtkObject* root = tree->Root();
    // A top-level node finds its index by asking the root for each child in turn. The reference
    // taken for each child is dropped at once, since only the address is compared.
    for (gint i = 0; i < atk_object_get_n_accessible_children(root); ++i) {
      AtkObject* c = atk_object_ref_accessible_child(root, i);
      g_object_unref(c);
      if (c == o) return i;
    }
    return -1;
  }
  Node* p = tree->Find(n->facts.parent);
  if (p == nullptr) return -1;
  for (size_t i = 0; i < p->children.size(); ++i)
    if (p->children[i] == n->facts.id) return static_cast<gint>(i);
  return -1;
}

// A node no longer in the copy reports only the defunct state.
AtkStateSet* RefStateSet(AtkObject* o) {
  AtkStateSet* set = atk_state_set_new();
  Node* n = NodeOf(o);
  if (n == nullptr) {
    atk_state_set_add_state(set, ATK_STATE_DEFUNCT);
    return set;
  }
  // kStateEnabled appears twice in the mappings, so it sets both ATK's enabled and sensitive
  // states.
  for (const StateMapping& m : StateMappings())
    if ((n->facts.states & m.bit) != 0) atk_state_set_add_state(set, m.state);
  return set;
}

AtkRelationSet* RefRelationSet(AtkObject* o) {
  AtkRelationSet* set = atk_relation_set_new();
  Node* n = NodeOf(o);
  if (n == nullptr) return set;
  Tree* tree = TreeOf(o);
  // The member-of relation lists every radio button under the same group parent, this one
  // included.
  if (n->facts.role == AccessibleRole::kRadioButton && n->facts.group != nullptr) {
    std::vector<AtkObject*> members;
    for (Node* m : tree->GroupOf(n->facts.group)) members.push_back(m->object);
    AtkRelation* r = atk_relation_new(members.data(), static_cast<gint>(members.size()), ATK_RELATION_MEMBER_OF);
    atk_relation_set_add(set, r);
    g_object_unref(r);
  }
  if (n->facts.label_for != nullptr) {
    if (AtkObject* target = ObjectOf(tree, n->facts.label_for)) atk_relation_set_add_relation_by_type(set, ATK_RELATION_LABEL_FOR, target);
  }
  return set;
}

// ----- Component -----

void GetExtents(AtkComponent* c, gint* x, gint* y, gint* w, gint* h, AtkCoordType coords) {
  Node* n = NodeOf(ATK_OBJECT(c));
  *x = *y = *w = *h = 0;
  if (n == nullptr) return;
  desktop::Rect r = n->facts.screen;
  // Window coordinates are taken relative to the topmost ancestor found in the copy. For example,
  // a node at screen (110,220) under a frame at (100,200) gives (10,20), and its width and height
  // are unchanged.
  if (coords == ATK_XY_WINDOW) {
    const Node* top = n;
    Tree* tree = TreeOf(ATK_OBJECT(c));
    while (top->facts.parent != nullptr && tree->Find(top->facts.parent) != nullptr) top = tree->Find(top->facts.parent);
    r = {r.left - top->facts.screen.left, r.top - top->facts.screen.top, r.right - top->facts.screen.left,
         r.bottom - top->facts.screen.top};
  }
  *x = r.left;
  *y = r.top;
  *w = r.Width();
  *h = r.Height();
}

gboolean GrabFocus(AtkComponent* c) {
  Node* n = NodeOf(ATK_OBJECT(c));
  // Nodes that are not focusable refuse. TRUE means only that the focus request was posted.
  if (n == nullptr || (n->facts.states & desktop::kStateFocusable) == 0) return FALSE;
  TreeOf(ATK_OBJECT(c))->Host().Focus(n->facts.id);
  return TRUE;
}

void InitComponent(AtkComponentIface* iface) {
  iface->get_extents = GetExtents;
  iface->grab_focus = GrabFocus;
}

// ----- Action -----

gint NActions(AtkAction* a) {
  Node* n = NodeOf(ATK_OBJECT(a));
  return n != nullptr ? static_cast<gint>(n->facts.actions.size()) : 0;
}

const gchar* ActionName(AtkAction* a, gint i) {
  Node* n = NodeOf(ATK_OBJECT(a));
  if (n == nullptr || i < 0 || i >= static_cast<gint>(n->facts.actions.size())) return nullptr;
  // There are only two actions, so anything other than click is named jump.
  return n->facts.actions[static_cast<size_t>(i)] == AccessibleAction::kClick ? "click" : "jump";
}

gboolean DoAction(AtkAction* a, gint i) {
  Node* n = NodeOf(ATK_OBJECT(a));
  if (n == nullptr || i < 0 || i >= static_cast<gint>(n->facts.actions.size())) return FALSE;
  TreeOf(ATK_OBJECT(a))->Host().Act(n->facts.id, n->facts.actions[static_cast<size_t>(i)]);
  return TRUE;
}

void InitAction(AtkActionIface* iface) {
  iface->get_n_actions = NActions;
  iface->get_name = ActionName;
  iface->do_action = DoAction;
}

// ----- Text, EditableText -----

glong CharCount(const Node* n) { return g_utf8_strlen(n->facts.text.c_str(), -1); }

gchar* GetText(AtkText* t, gint start, gint end) {
  Node* n = NodeOf(ATK_OBJECT(t));
  if (n == nullptr) return g_strdup("");
  const glong count = CharCount(n);
  // Offsets are clamped: a negative end or one past the count becomes the count, a negative start
  // becomes 0, and a start past the end becomes the end. For example, "héllo" (5 characters) with
  // start 3 and end 99 gives "lo".
  if (end < 0 || end > count) end = static_cast<gint>(count);
  if (start < 0) start = 0;
  if (start > end) start = end;
  return g_utf8_substring(n->facts.text.c_str(), start, end);
}

gint GetCharacterCount(AtkText* t) {
  Node* n = NodeOf(ATK_OBJECT(t));
  return n != nullptr ? static_cast<gint>(CharCount(n)) : 0;
}

gint GetCaretOffset(AtkText* t) {
  Node* n = NodeOf(ATK_OBJECT(t));
  return n != nullptr ? n->facts.caret : 0;
}

gunichar GetCharacterAtOffset(AtkText* t, gint offset) {
  Node* n = NodeOf(ATK_OBJECT(t));
  // Out-of-range offsets, and nodes gone from the copy, give character 0.
  if (n == nullptr || offset < 0 || offset >= CharCount(n)) return 0;
  return g_utf8_get_char(g_utf8_offset_to_pointer(n->facts.text.c_str(), offset));
}

// A character, a word (a run of non-blanks with the blanks after it), or else the whole line: a
// single-line box has no other units.
gchar* GetStringAtOffset(AtkText* t, gint offset, AtkTextGranularity granularity, gint* start, gint* end) {
  Node* n = NodeOf(ATK_OBJECT(t));
  const gint count = n != nullptr ? static_cast<gint>(CharCount(n)) : 0;
  *start = 0;
  *end = count;
  // Any other granularity, or an offset outside the text, gives the whole text with start 0 and
  // end equal to the count.
  if (n != nullptr && offset >= 0 && offset < count && granularity == ATK_TEXT_GRANULARITY_CHAR) {
    *start = offset;
    *end = offset + 1;
  } else if (n != nullptr && offset >= 0 && offset < count && granularity == ATK_TEXT_GRANULARITY_WORD) {
    std::u32string chars;
    for (const gchar* p = n->facts.text.c_str(); *p != '\0'; p = g_utf8_next_char(p)) chars.push_back(g_utf8_get_char(p));
    auto blank = [&](gint i) { return g_unichar_isspace(chars[static_cast<size_t>(i)]); };
    // Walks back to the start of the word holding the offset, or, from a blank, to the start of
    // the word before it. Then it walks forward over the word and the blanks after it. For
    // example, "ab cd" at offset 3 gives 3..5 ("cd"), and at offset 2 (the blank) gives 0..3 ("ab
    // ").
    gint s = offset;
    while (s > 0 && (blank(s) || !blank(s - 1))) --s;
    while (s > 0 && !blank(s - 1)) --s;
    gint e = s;
    while (e < count && !blank(e)) ++e;
    while (e < count && blank(e)) ++e;
    *start = s;
    *end = e;
  }
  // Going through GetText applies the same clamping and returns a newly allocated copy.
  return GetText(t, *start, *end);
}

void InitText(AtkTextIface* iface) {
  iface->get_text = GetText;
  iface->get_character_count = GetCharacterCount;
  iface->get_caret_offset = GetCaretOffset;
  iface->get_character_at_offset = GetCharacterAtOffset;
  iface->get_string_at_offset = GetStringAtOffset;
}

void SetTextContents(AtkEditableText* e, const gchar* text) {
  // End -1 tells the host to replace the text through its end, so the whole content is replaced.
  if (Node* n = NodeOf(ATK_OBJECT(e))) TreeOf(ATK_OBJECT(e))->Host().ReplaceText(n->facts.id, 0, -1, text);
}

void InsertText(AtkEditableText* e, const gchar* text, gint length, gint* position) {
  Node* n = NodeOf(ATK_OBJECT(e));
  if (n == nullptr || position == nullptr) return;
  // ATK counts `length` in bytes, clients often in characters: a text of exactly that many
  // characters is taken whole; otherwise it is cut there, never inside a character.
  std::string s(text);
  // For example, "héllo" is 6 bytes. With length 5 it has exactly 5 characters and is kept whole.
  // With length 2 the cut would fall inside "é", so it moves back and keeps only "h".
  if (length >= 0 && g_utf8_strlen(text, -1) != length && static_cast<size_t>(length) < s.size()) {
    const gchar* end = text + length;
    if (!g_utf8_validate(text, length, nullptr)) end = g_utf8_find_prev_char(text, end);
    s.assign(text, end != nullptr ? static_cast<size_t>(end - text) : 0);
  }
  // The position is advanced by the characters sent, before the host has applied them.
  TreeOf(ATK_OBJECT(e))->Host().ReplaceText(n->facts.id, *position, *position, s);
  *position += static_cast<gint>(g_utf8_strlen(s.c_str(), -1));
}

void DeleteText(AtkEditableText* e, gint start, gint end) {
  // Deleting is a replacement of [start, end) by nothing, with the host doing the clamping.
  if (Node* n = NodeOf(ATK_OBJECT(e))) TreeOf(ATK_OBJECT(e))->Host().ReplaceText(n->facts.id, start, end, "");
}

void InitEditableText(AtkEditableTextIface* iface) {
  iface->set_text_contents = SetTextContents;
  iface->insert_text = InsertText;
  iface->delete_text = DeleteText;
}

// ----- Selection (the page tab list) -----

int SelectedPage(Node* n, Tree* tree) {
  // The shown page is the first child whose cached states include kStateSelected. The result is -1
  // when there is none.
  for (size_t i = 0; i < n->children.size(); ++i) {
    Node* c = tree->Find(n->children[i]);
    if (c != nullptr && (c->facts.states & desktop::kStateSelected) != 0) return static_cast<int>(i);
  }
  return -1;
}

gboolean AddSelection(AtkSelection* s, gint i) {
  Node* n = NodeOf(ATK_OBJECT(s));
  if (n == nullptr || i < 0 || i >= static_cast<gint>(n->children.size())) return FALSE;
  TreeOf(ATK_OBJECT(s))->Host().SelectPage(n->facts.id, i);
  return TRUE;
}

AtkObject* RefSelection(AtkSelection* s, gint i) {
  Node* n = NodeOf(ATK_OBJECT(s));
  // At most one page is reported selected, so only index 0 is answered.
  if (n == nullptr || i != 0) return nullptr;
  const int page = SelectedPage(n, TreeOf(ATK_OBJECT(s)));
  return page < 0 ? nullptr : RefChild(ATK_OBJECT(s), page);
}

gint SelectionCount(AtkSelection* s) {
  Node* n = NodeOf(ATK_OBJECT(s));
  return n != nullptr && SelectedPage(n, TreeOf(ATK_OBJECT(s))) >= 0 ? 1 : 0;
}

gboolean IsChildSelected(AtkSelection* s, gint i) {
  Node* n = NodeOf(ATK_OBJECT(s));
  return n != nullptr && SelectedPage(n, TreeOf(ATK_OBJECT(s))) == i;
}

void InitSelection(AtkSelectionIface* iface) {
  iface->add_selection = AddSelection;
  iface->ref_selection = RefSelection;
  iface->get_selection_count = SelectionCount;
  iface->is_child_selected = IsChildSelected;
}

}  // namespace
}  // namespace accessibility

extern "C" {

// The base type gives every node the Component interface: extents and focus.
G_DEFINE_TYPE_WITH_CODE(SaNodeObject, sa_node_object, ATK_TYPE_OBJECT,
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_COMPONENT, accessibility::InitComponent))

static void sa_node_object_init(SaNodeObject* self) {
  // A new object has no tree until NewNodeObject sets it, so NodeOf gives null for it until then.
  self->tree = nullptr;
  self->id = nullptr;
}

static void sa_node_object_class_init(SaNodeObjectClass* klass) {
  AtkObjectClass* atk = ATK_OBJECT_CLASS(klass);
  atk->get_name = accessibility::GetName;
  atk->get_parent = accessibility::GetParent;
  atk->get_n_children = accessibility::GetNChildren;
  atk->ref_child = accessibility::RefChild;
  atk->get_index_in_parent = accessibility::GetIndexInParent;
  atk->ref_state_set = accessibility::RefStateSet;
  atk->ref_relation_set = accessibility::RefRelationSet;
}

// The kinds of objects, by the interfaces they add.
typedef SaNodeObject SaActionObject;
typedef SaNodeObjectClass SaActionObjectClass;
// The subtypes share the base instance and class structs and add interfaces only. NewNodeObject
// picks among them by role.
G_DEFINE_TYPE_WITH_CODE(SaActionObject, sa_action_object, sa_node_object_get_type(),
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_ACTION, accessibility::InitAction))
static void sa_action_object_init(SaActionObject*) {}
static void sa_action_object_class_init(SaActionObjectClass*) {}

typedef SaNodeObject SaEntryObject;
typedef SaNodeObjectClass SaEntryObjectClass;
G_DEFINE_TYPE_WITH_CODE(SaEntryObject, sa_entry_object, sa_node_object_get_type(),
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_TEXT, accessibility::InitText)
                            G_IMPLEMENT_INTERFACE(ATK_TYPE_EDITABLE_TEXT, accessibility::InitEditableText))
static void sa_entry_object_init(SaEntryObject*) {}
static void sa_entry_object_class_init(SaEntryObjectClass*) {}

typedef SaNodeObject SaTabListObject;
typedef SaNodeObjectClass SaTabListObjectClass;
G_DEFINE_TYPE_WITH_CODE(SaTabListObject, sa_tab_list_object, sa_node_object_get_type(),
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_SELECTION, accessibility::InitSelection))
static void sa_tab_list_object_init(SaTabListObject*) {}
static void sa_tab_list_object_class_init(SaTabListObjectClass*) {}

}  // extern "C"

namespace accessibility {

// Used both for the state sets read by clients and for the change events sent when a node's states
// differ.
std::span<const StateMapping> StateMappings() {
  static constexpr StateMapping kStates[] = {
      {desktop::kStateFocused, ATK_STATE_FOCUSED},     {desktop::kStateFocusable, ATK_STATE_FOCUSABLE},
      {desktop::kStateChecked, ATK_STATE_CHECKED},     {desktop::kStateSelected, ATK_STATE_SELECTED},
      {desktop::kStateShowing, ATK_STATE_SHOWING},     {desktop::kStateVisible, ATK_STATE_VISIBLE},
      {desktop::kStateEnabled, ATK_STATE_ENABLED},     {desktop::kStateEnabled, ATK_STATE_SENSITIVE},
      {desktop::kStateEditable, ATK_STATE_EDITABLE},   {desktop::kStateSingleLine, ATK_STATE_SINGLE_LINE},
      {desktop::kStateDefault, ATK_STATE_DEFAULT},     {desktop::kStateActive, ATK_STATE_ACTIVE},
      {desktop::kStateSelectable, ATK_STATE_SELECTABLE},
  };
  return kStates;
}

AtkRole AtkRoleOf(AccessibleRole role) {
  switch (role) {
    case AccessibleRole::kFrame: return ATK_ROLE_FRAME;
    case AccessibleRole::kAlert: return ATK_ROLE_ALERT;
    case AccessibleRole::kPanel: return ATK_ROLE_PANEL;
    case AccessibleRole::kPushButton: return ATK_ROLE_PUSH_BUTTON;
    case AccessibleRole::kCheckBox: return ATK_ROLE_CHECK_BOX;
    case AccessibleRole::kRadioButton: return ATK_ROLE_RADIO_BUTTON;
    case AccessibleRole::kEntry: return ATK_ROLE_ENTRY;
    case AccessibleRole::kLabel: return ATK_ROLE_LABEL;
    case AccessibleRole::kLink: return ATK_ROLE_LINK;
    case AccessibleRole::kImage: return ATK_ROLE_IMAGE;
    case AccessibleRole::kPageTabList: return ATK_ROLE_PAGE_TAB_LIST;
    case AccessibleRole::kPageTab: return ATK_ROLE_PAGE_TAB;
    case AccessibleRole::kMenu: return ATK_ROLE_MENU;
    case AccessibleRole::kToolTip: return ATK_ROLE_TOOL_TIP;
  }
  // Reached only for a value outside the enumeration.
  return ATK_ROLE_UNKNOWN;
}

AtkObject* NewNodeObject(Tree* tree, const void* id, AccessibleRole role) {
  GType type = sa_node_object_get_type();
  switch (role) {
    case AccessibleRole::kPushButton:
    case AccessibleRole::kCheckBox:
    case AccessibleRole::kRadioButton:
    // Links get the Action interface for their jump, alongside the button kinds' click.
    case AccessibleRole::kLink: type = sa_action_object_get_type(); break;
    case AccessibleRole::kEntry: type = sa_entry_object_get_type(); break;
    case AccessibleRole::kPageTabList: type = sa_tab_list_object_get_type(); break;
    default: break;
  }
  auto* self = static_cast<SaNodeObject*>(g_object_new(type, nullptr));
  self->tree = tree;
  self->id = id;
  AtkObject* o = ATK_OBJECT(self);
  o->role = AtkRoleOf(role);
  return o;
}

// Expects an object made by NewNodeObject, whose struct begins with the tree and id. The node is
// looked up in the tree again on every call.
Node* NodeOf(AtkObject* object) {
  auto* self = reinterpret_cast<SaNodeObject*>(object);
  if (self == nullptr || self->tree == nullptr) return nullptr;
  return static_cast<Tree*>(self->tree)->Find(self->id);
}

}  // namespace accessibility
