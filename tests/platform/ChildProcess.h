#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace ember::platform {

/// Runs `work` in a child process and returns its exit code (-1 when it did not exit by itself).
inline int InChild(const std::function<int()>& work) {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(work());
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// A child that runs `work` until it is killed.
class KillableChild {
public:
  explicit KillableChild(const std::function<void()>& work) : pid_(::fork()) {
    if (pid_ == 0) {
      work();
      ::_exit(0);
    }
  }
  pid_t Pid() const { return pid_; }
  /// Kills it as a crash or a power cut would: no handler, no clean-up.
  void Kill() {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }

private:
  pid_t pid_;
};

/// Permissions only bind a player who is not root: a test that runs as root does the work as nobody.
inline void DropRoot() {
  if (::geteuid() != 0) return;
  if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(99);
}

}  // namespace ember::platform
