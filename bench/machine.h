// What the figures were measured on: processors, their model, the SDL drivers.
#pragma once

#include <string>

std::string MachineDescription();
