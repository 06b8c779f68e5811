// Runs part of a test in a forked child: for what must not touch the test process itself
// (another user, another mount namespace, a kill).
#pragma once

#include <functional>
#include <string>

// Thrown in a child when this machine does not allow the case; the test is then skipped.
struct CannotSetUp {
  std::string why;
};

struct ChildReport {
  bool skipped;      // the child threw CannotSetUp, and `text` says why
  std::string text;  // what the body returned
};

// Runs `body` in a forked child and returns what it returned. A child that throws anything
// else, exits or dies gives a text that says so, which no expected text matches.
ChildReport InChild(const std::function<std::string()>& body);

// In a child: gives up root for the nobody user, so that permission bits count.
// Nothing when not root.
void DropRoot();
