#pragma once

// The library's one entry: runs the game in a window and answers the program's exit code.
extern "C" int idiom_puzzle_main(int argc, char** argv);
