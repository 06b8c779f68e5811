// The few Windows calls the game makes: the entry point's types, message boxes and Sleep.
// On Windows they come from the system; elsewhere the kit provides them.
#pragma once

#ifdef _WIN32
#include <windows.h>
#else
#include <cstdint>

using HINSTANCE = void*;
using HWND = void*;
using LPSTR = char*;
using LPCSTR = const char*;
using UINT = unsigned int;
using DWORD = std::uint32_t;
#define WINAPI
#define APIENTRY

constexpr UINT MB_OK = 0x0;

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
void Sleep(DWORD milliseconds);
#endif
