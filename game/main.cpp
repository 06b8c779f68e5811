// Where there is no WinMain, the program starts the same way.
#include "entry.h"

int main() { return WinMain(nullptr, nullptr, nullptr, 0); }
