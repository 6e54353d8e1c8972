#pragma once

#include <string>
#include <utility>
#include <vector>

// Members of a save record that this version does not know (a newer version wrote them): each name
// with its value as JSON text, in the order they were read. They are written back after the known
// members, so that a newer version finds them again.
using UnknownMembers = std::vector<std::pair<std::string, std::string>>;
