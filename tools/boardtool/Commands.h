#pragma once
// The sub-commands of boardtool; each returns the process exit code.

#include <string>
#include <vector>

namespace boardtool {

using Args = std::vector<std::string>;

int Generate(const Args& args);
int Solve(const Args& args);
int Verify(const Args& args);
int Bench(const Args& args);

// Value of option `name` (e.g. "--count") in args, or `fallback`.
std::string Option(const Args& args, const std::string& name, const std::string& fallback);
bool Flag(const Args& args, const std::string& name);
// An integer option; false (with a message) when present but not a number.
bool IntOption(const Args& args, const std::string& name, long long fallback, long long& value);
// The positional arguments (those that are neither options nor option values).
Args Positional(const Args& args, const std::vector<std::string>& valueOptions);

}  // namespace boardtool
