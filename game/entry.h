// The program's entry point, as Windows calls it.
#pragma once

#include "platform/win.h"

#ifndef _WIN32
int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int showMode);
#endif
