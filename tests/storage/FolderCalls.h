#pragma once
#include <functional>

// Every rename, link and removal the process makes, told as it is made: a test sees each
// state a cut could leave of a folder.
namespace foldercalls {
// Runs after each such call, with its name; empty ends it.
void SetAfterEach(std::function<void(const char* call)> observer);
}  // namespace foldercalls
