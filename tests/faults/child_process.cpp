/*
 * A test body runs in a forked child, which sends the text the body returned through a pipe and
 * reports how it ended through its exit status. RunBody maps CannotSetUp to exit code 77 and a
 * thrown int to 1. InChild reads the pipe to its end before waiting, then treats 77 as skipped, 0
 * as a plain result, and anything else as a text naming the exit code or signal. DropRoot is meant
 * to be called inside such a body.
 */
#include "child_process.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace {

constexpr int kSkipped = 77;

// Any other exception leaves the child through std::terminate, which InChild reports as a signal.
std::string RunBody(const std::function<std::string()>& body, int& code) {
  try {
    return body();
  } catch (const CannotSetUp& failure) {
    code = kSkipped;
    return failure.why;
  } catch (int thrown) {
    code = 1;
    return "threw " + std::to_string(thrown);
  }
}

void WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t written = ::write(fd, text.data() + done, text.size() - done);
    // On an error or a zero-length write the rest of the text is dropped, and the parent sees only
    // what arrived.
    if (written <= 0) return;
    done += static_cast<std::size_t>(written);
  }
}

std::string ReadAll(int fd) {
  std::string text;
  char buffer[4096];
  ssize_t got = 0;
  while ((got = ::read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, got);
  return text;
}

}  // namespace

ChildReport InChild(const std::function<std::string()>& body) {
  int ends[2];
  if (::pipe(ends) != 0) return {false, "no pipe"};
  std::fflush(nullptr);  // what the test process buffered is written once, by itself
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(ends[0]);
    int code = 0;
    // _exit skips atexit handlers and the stdio buffers the child inherited, so nothing the parent
    // had buffered is written twice.
    WriteAll(ends[1], RunBody(body, code));
    ::_exit(code);
  }
  ::close(ends[1]);
  if (child < 0) {
    ::close(ends[0]);
    return {false, "cannot fork"};
  }
  // This returns only when every write end is closed: the parent's was closed above and the
  // child's closes when it exits. Reading before waitpid also keeps a long text from blocking the
  // child on a full pipe.
  std::string text = ReadAll(ends[0]);
  ::close(ends[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (WIFEXITED(status) && WEXITSTATUS(status) == kSkipped) return {true, text};
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return {false, text};
  // For example, a body that threw 3 gives "the child exited 1: threw 3".
  const std::string end = WIFSIGNALED(status) ? "died of signal " + std::to_string(WTERMSIG(status))
                                              : "exited " + std::to_string(WEXITSTATUS(status));
  return {false, "the child " + end + ": " + text};
}

void DropRoot() {
  if (::geteuid() != 0) return;
  const uid_t nobody = 65534;
  // Groups are cleared and the gid is set before the uid, because after setuid the process may no
  // longer change them.
  if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0) {
    throw CannotSetUp{"cannot become the nobody user (65534)"};
  }
}
