#pragma once

// The code loader, a library of its own so that the launcher and whichever game library it started share it.
// Every text it answers is allocated with malloc and released by the caller with free.
extern "C" {

// The CPU's ABI name, such as "x86_64".
char* get_arch_abi();
// From the next start on, loads the game from `data_path`, which must hold the game library already, and
// its version in "version.txt": an installed game newer than that runs instead.
// Answers an error text, empty on success. The package path is not needed on this platform.
char* use_data_dir(const char* data_path, const char* apk_path);

// For the launcher: the game library that `use_data_dir` chose in `data_path`, or empty when it chose none
// there, the library has changed since or the installed game is newer than the patch.
char* chosen_library(const char* data_path);
// For the game: asks the launcher to start the program again once the game's entry returns.
void request_restart();
int restart_requested();
}
