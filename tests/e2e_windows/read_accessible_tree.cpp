// A screen reader's view of a window, for the end-to-end tests: it finds the top-level window with
// the given title, takes its client area's IAccessible object from another process as a screen
// reader does (AccessibleObjectFromWindow), and prints the tree in UTF-8, one node per line:
//   depth TAB role TAB name TAB states (hex) TAB value TAB default action
// With "--do NAME" it then carries out the default action of the first node so named; with
// "--set NAME TEXT" it sets that node's value. With "--listen MS" it prints no tree but, for MS
// milliseconds, the focus and state changes the window's program tells (after a first line
// "listening"), each as: event TAB name TAB states (hex). Exit code 0, or 1 when the window or
// node is missing.
#include <windows.h>
#include <oleacc.h>

#include <cstdio>
#include <deque>
#include <string>
#include <vector>

namespace {

std::string Utf8(const wchar_t* wide) {
  if (wide == nullptr) return std::string();
  const int n = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(n > 0 ? n - 1 : 0), '\0');
  if (n > 1) WideCharToMultiByte(CP_UTF8, 0, wide, -1, out.data(), n, nullptr, nullptr);
  return out;
}

// A text of the tree on one line: line breaks and tabs written as \r, \n and \t.
std::string Text(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*), IAccessible* object, VARIANT self) {
  BSTR text = nullptr;
  if ((object->*get)(self, &text) != S_OK || text == nullptr) return std::string();
  std::string out;
  for (char c : Utf8(text)) out += c == '\r' ? "\\r" : c == '\n' ? "\\n" : c == '\t' ? "\\t" : std::string(1, c);
  SysFreeString(text);
  return out;
}

struct Walk {
  const std::wstring* wanted = nullptr;  // the node to act on
  IAccessible* found = nullptr;
  VARIANT found_child{};

  void Visit(IAccessible* object, VARIANT child, int depth) {
    VARIANT role;
    VariantInit(&role);
    VARIANT state;
    VariantInit(&state);
    object->get_accRole(child, &role);
    object->get_accState(child, &state);
    const std::string name = Text(&IAccessible::get_accName, object, child);
    std::printf("%d\t%ld\t%s\t%lx\t%s\t%s\n", depth, role.vt == VT_I4 ? role.lVal : -1L, name.c_str(),
                state.vt == VT_I4 ? state.lVal : 0L, Text(&IAccessible::get_accValue, object, child).c_str(),
                Text(&IAccessible::get_accDefaultAction, object, child).c_str());
    if (wanted != nullptr && found == nullptr && name == Utf8(wanted->c_str())) {
      found = object;
      found->AddRef();
      found_child = child;
    }
    if (child.lVal != CHILDID_SELF) return;  // a simple element has no children
    LONG count = 0;
    if (object->get_accChildCount(&count) != S_OK || count <= 0) return;
    std::vector<VARIANT> children(static_cast<size_t>(count));
    LONG got = 0;
    if (FAILED(AccessibleChildren(object, 0, count, children.data(), &got))) return;
    for (LONG i = 0; i < got; ++i) {
      VARIANT& c = children[static_cast<size_t>(i)];
      if (c.vt == VT_DISPATCH && c.pdispVal != nullptr) {
        IAccessible* sub = nullptr;
        if (SUCCEEDED(c.pdispVal->QueryInterface(IID_IAccessible, reinterpret_cast<void**>(&sub)))) {
          VARIANT self;
          self.vt = VT_I4;
          self.lVal = CHILDID_SELF;
          Visit(sub, self, depth + 1);
          sub->Release();
        }
      } else if (c.vt == VT_I4) {
        Visit(object, c, depth + 1);
      }
      VariantClear(&c);
    }
  }
};

struct ToldEvent {
  DWORD event;
  HWND hwnd;
  LONG object;
  LONG child;
};
// Events in the order they came. Reading an object's name is a call into the program that lets
// the next events in meanwhile, so they are noted first and read one by one afterwards.
std::deque<ToldEvent> told_events;

void CALLBACK Told(HWINEVENTHOOK, DWORD event, HWND hwnd, LONG object, LONG child, DWORD, DWORD) {
  told_events.push_back({event, hwnd, object, child});
}

void PrintTold(const ToldEvent& e) {
  IAccessible* told = nullptr;
  VARIANT which;
  VariantInit(&which);
  if (FAILED(AccessibleObjectFromEvent(e.hwnd, static_cast<DWORD>(e.object), static_cast<DWORD>(e.child), &told,
                                       &which)))
    return;
  VARIANT state;
  VariantInit(&state);
  told->get_accState(which, &state);
  std::printf("%s\t%s\t%lx\n", e.event == EVENT_OBJECT_FOCUS ? "focus" : "state",
              Text(&IAccessible::get_accName, told, which).c_str(), state.vt == VT_I4 ? state.lVal : 0L);
  std::fflush(stdout);
  told->Release();
}

int Listen(HWND window, DWORD milliseconds) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_STATECHANGE, nullptr, Told, process, 0,
                                       WINEVENT_OUTOFCONTEXT);
  if (hook == nullptr) return 1;
  std::printf("listening\n");
  std::fflush(stdout);
  const ULONGLONG end = GetTickCount64() + milliseconds;
  for (ULONGLONG now = GetTickCount64(); now < end; now = GetTickCount64()) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(end - now), QS_ALLINPUT);
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
    while (!told_events.empty()) {
      const ToldEvent e = told_events.front();
      told_events.pop_front();
      PrintTold(e);
    }
  }
  UnhookWinEvent(hook);
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: read_accessible_tree TITLE [--do NAME | --set NAME TEXT | --listen MS]\n");
    return 2;
  }
  CoInitialize(nullptr);
  HWND window = FindWindowW(nullptr, argv[1]);
  if (window == nullptr) {
    std::fprintf(stderr, "no window of that title\n");
    return 1;
  }
  if (argc >= 4 && std::wstring(argv[2]) == L"--listen") {
    const int code = Listen(window, static_cast<DWORD>(_wtoi(argv[3])));
    CoUninitialize();
    return code;
  }
  IAccessible* client = nullptr;
  if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                        reinterpret_cast<void**>(&client)))) {
    std::fprintf(stderr, "the window has no client object\n");
    return 1;
  }
  const std::wstring wanted = argc >= 4 ? argv[3] : L"";
  Walk walk;
  if (!wanted.empty()) walk.wanted = &wanted;
  VARIANT self;
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  walk.Visit(client, self, 0);
  int code = 0;
  if (!wanted.empty()) {
    if (walk.found == nullptr) {
      std::fprintf(stderr, "no node of that name\n");
      code = 1;
    } else if (std::wstring(argv[2]) == L"--do") {
      code = SUCCEEDED(walk.found->accDoDefaultAction(walk.found_child)) ? 0 : 1;
    } else if (std::wstring(argv[2]) == L"--set" && argc >= 5) {
      BSTR text = SysAllocString(argv[4]);
      code = SUCCEEDED(walk.found->put_accValue(walk.found_child, text)) ? 0 : 1;
      SysFreeString(text);
    }
    if (walk.found != nullptr) walk.found->Release();
  }
  client->Release();
  std::fflush(stdout);
  CoUninitialize();
  return code;
}
