// Runs a program as a child process, in this process's working directory and environment.
#pragma once

#include <string>
#include <vector>

// Its standard output; throws std::runtime_error when it cannot start or does not exit with 0.
std::string RunForOutput(const std::string& program, const std::vector<std::string>& arguments);
