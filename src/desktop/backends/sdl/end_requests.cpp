#include "desktop/backends/sdl/end_requests.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <initializer_list>

namespace desktop {

namespace {

volatile std::sig_atomic_t end_requested = 0;
int request_pipe[2] = {-1, -1};

void NoteEndRequest(int) {
  const int saved_errno = errno;
  end_requested = 1;
  const char byte = 1;
  // The pipe does not block: once it is full, a byte is there to wake the wait anyway.
  if (write(request_pipe[1], &byte, 1) < 0) {
  }
  errno = saved_errno;
}

}  // namespace

void CatchEndRequests() {
  if (request_pipe[0] >= 0) return;
  // Close-on-exec: the programs we start (the browser opener) must not hold the pipe.
  if (pipe2(request_pipe, O_CLOEXEC | O_NONBLOCK) != 0) request_pipe[0] = request_pipe[1] = -1;
  struct sigaction action {};
  action.sa_handler = NoteEndRequest;
  sigemptyset(&action.sa_mask);
  // SA_RESETHAND: a second signal of the kind finds the default action and ends the process at
  // once, should the orderly end be held up.
  action.sa_flags = SA_RESTART | SA_RESETHAND;
  for (const int sig : {SIGTERM, SIGINT, SIGHUP}) {
    // A signal the program was started to ignore (nohup, a background job) stays ignored.
    struct sigaction before {};
    if (sigaction(sig, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
    sigaction(sig, &action, nullptr);
  }
}

bool EndRequested() { return end_requested != 0; }

int EndRequestFd() { return request_pipe[0]; }

void EndForLostDisplay() {
  static const char kMessage[] = "shopassist: the connection to the display was lost\n";
  if (write(STDERR_FILENO, kMessage, sizeof kMessage - 1) < 0) {
  }
  _exit(1);
}

}  // namespace desktop
